/*
 * Reads a stored time, falling back to the default time when the content is unreadable.
 */
#include "ads/showers/ads_shower.h"

#include "engine/errors.h"
#include "engine/log.h"
#include "foundation/saves/pref_manager.h"

namespace Zentar::Ads {

DateTime AdsShower::StoredTime(const char* key) {
  try {
    return PrefManager::GetTime(key, DateTime());
  } catch (const ContentError& error) {
    Log::Warning("{}", error.what());
    // Overwrites the unreadable value, so the next read succeeds.
    PrefManager::SetTime(key, DateTime());
    return DateTime();
  }
}

}  // namespace Zentar::Ads
