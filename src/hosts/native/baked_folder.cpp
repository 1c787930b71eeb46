/*
 * Looks for the content from the program's own path, so the working directory does not matter.
 */
#include "hosts/native/baked_folder.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

namespace fs = std::filesystem;

std::string FindBakedFolder(const std::string& name) {
  const fs::path program = fs::read_symlink("/proc/self/exe");
  // From `/opt/game/run` this tries `/opt/game`, `/opt` and `/`, which has no relative path and
  // ends the loop.
  for (fs::path place = program; place.has_relative_path();) {
    place = place.parent_path();
    if (fs::exists(place / name / "index.json")) return place / name;
  }
  throw std::runtime_error(
      fmt::format("the content folder \"{}\" is not beside or above {}", name, program.string()));
}
