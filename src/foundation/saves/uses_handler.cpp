/*
 * Keeps each count as an integer preference under a suffixed key. A key without a stored count
 * starts from `kStartingUses`, so adding 2 to it stores 7.
 */
#include "foundation/saves/uses_handler.h"

#include <algorithm>

#include "foundation/saves/pref_manager.h"
#include "foundation/utilities/saturating_add.h"

namespace {
std::string StoredKey(const std::string& key) { return key + "_uses"; }
}  // namespace

int UsesHandler::GetUseCountLeft(const std::string& key, int def) {
  return PrefManager::GetInt(StoredKey(key), def);
}

void UsesHandler::AddUsesCount(const std::string& key, int count) {
  PrefManager::SetInt(StoredKey(key), SaturatingAdd(GetUseCountLeft(key), count));
}

void UsesHandler::SubUsesCount(const std::string& key, int count) {
  // From 5, taking 7 gives -2, which is stored as 0.
  PrefManager::SetInt(StoredKey(key), std::max(SaturatingAdd(GetUseCountLeft(key), -count), 0));
}
