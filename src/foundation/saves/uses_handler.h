#pragma once

#include <string>

/// Counts how often an item may still be used.
namespace UsesHandler {

inline constexpr int kStartingUses = 5;

int GetUseCountLeft(const std::string& key, int def = kStartingUses);
void AddUsesCount(const std::string& key, int count);
/// Stops at 0.
void SubUsesCount(const std::string& key, int count = 1);

}  // namespace UsesHandler
