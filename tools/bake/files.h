#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bake {

using Json = nlohmann::ordered_json;
using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

/// Replaces the file in one step, making its folder first, unless it already holds these bytes.
void WriteFile(const Path& file, std::string_view bytes);

/// Parses a JSON object, with comments allowed and repeated keys refused.
Json ParseJsonObject(std::string_view text);

/// A hash that is the same on every machine and in every run.
std::uint64_t Hash(std::string_view bytes);

}  // namespace bake
