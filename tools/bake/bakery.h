#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// What one bake did. Each error starts with the source file it is about.
struct Report {
  int baked = 0;
  int kept = 0;
  std::vector<std::string> errors;
};

/// Brings the folder `out` and its index up to date with the folder `content`.
Report Bake(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace bake
