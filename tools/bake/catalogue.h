#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bake/files.h"

namespace bake {

/// Refuses a catalogue entry that names no weapon: the game would start, and fail only once the
/// menu came to that weapon. Each error names the catalogue's file, the entry and its folder.
void CheckCatalogue(const Path& content, const nlohmann::json& index,
                    std::vector<std::string>& errors);

}  // namespace bake
