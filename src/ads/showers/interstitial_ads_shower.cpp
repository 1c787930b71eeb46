/*
 * Decides when an interstitial may interrupt the game. Two gates must both be open: a minute since
 * the stored last show, shared by all keys, and a used-up pass count for the given key. Each
 * refused chance lowers that count, and a show draws a new one.
 */
#include "ads/showers/interstitial_ads_shower.h"

#include "engine/random.h"
#include "foundation/saves/pref_manager.h"

namespace Zentar::Ads {

namespace {

constexpr const char* kLastShowedKey = "LastShowed";
constexpr std::chrono::seconds kSpacing{60};

// The maximum itself is never drawn.
const std::map<std::string, std::pair<int, int>> KEY_VS_INTERVAL_MIN_AND_MAX{{"BUILD", {9, 25}},
                                                                             {"BACK", {4, 7}}};

}  // namespace

void InterstitialAdsShower::DrawPasses() {
  for (const auto& entry : KEY_VS_INTERVAL_MIN_AND_MAX) ResetKeyPass(entry.first);
}

void InterstitialAdsShower::ShowIfCan(IAdsProvider* provider, const std::string& key) {
  if (!provider || !IsAvailable(key)) return Pass(key);
  provider->First<InterstitialAd>()->Show();
  ResetKeyPass(key);
  PrefManager::SetTime(kLastShowedKey, DateTime::Now());
}

bool InterstitialAdsShower::IsAvailable(const std::string& key) const {
  // With 9 passes drawn for "BUILD", nine refused calls of `ShowIfCan` bring the count to 0, and
  // the tenth may show if the minute is over.
  return DateTime::Now() - LastShowed() >= kSpacing && GetPass(key) <= 0;
}

DateTime InterstitialAdsShower::LastShowed() const {
  return PrefManager::GetTimeOrReset(kLastShowedKey);
}

void InterstitialAdsShower::Pass(const std::string& key) {
  // Keeps counting below zero while the spacing alone holds the ad back.
  if (const auto found = _keyVsPass.find(key); found != _keyVsPass.end()) --found->second;
}

int InterstitialAdsShower::GetPass(const std::string& key) const {
  const auto found = _keyVsPass.find(key);
  return found == _keyVsPass.end() ? 0 : found->second;
}

void InterstitialAdsShower::SetPass(const std::string& key, int count) {
  if (!key.empty()) _keyVsPass[key] = count;
}

void InterstitialAdsShower::ResetKeyPass(const std::string& key) {
  // A key that only `SetPass` knows has no interval to draw from.
  const auto interval = KEY_VS_INTERVAL_MIN_AND_MAX.find(key);
  if (interval == KEY_VS_INTERVAL_MIN_AND_MAX.end()) return;
  // "BACK" draws 4, 5 or 6, since the upper bound 7 is left out.
  _keyVsPass[key] = Random::Range(interval->second.first, interval->second.second);
}

}  // namespace Zentar::Ads
