#pragma once

#include <map>
#include <string>

#include "ads/model/ads_provider.h"
#include "ads/showers/ads_shower.h"
#include "foundation/utilities/date_time.h"

namespace Zentar::Ads {

/// Keeps interstitials a minute apart, and lets a random number of chances pass under each key.
/// A key that it does not know is never counted and never holds an ad back.
class InterstitialAdsShower : public AdsShower {
 public:
  /// Draws the first passes of every key.
  void DrawPasses();

  /// Counts a pass when it is too early for an ad, or when `provider` is null.
  void ShowIfCan(IAdsProvider* provider, const std::string& key);
  bool IsAvailable(const std::string& key) const;
  DateTime LastShowed() const;

  void Pass(const std::string& key);
  /// The passes still to go, which may be fewer than none.
  int GetPass(const std::string& key) const;
  void SetPass(const std::string& key, int count);
  void ResetKeyPass(const std::string& key);

 private:
  std::map<std::string, int> _keyVsPass;
};

}  // namespace Zentar::Ads
