#pragma once

#include "engine/scene/ref.h"
#include "foundation/utilities/date_time.h"

namespace Zentar::Ads {

/// Holds the pacing rules of one format. Its times are preferences, so they outlast a restart.
class AdsShower : public Tracked {
 protected:
  AdsShower() = default;

  /// The earliest time while there is none. A damaged one is reported and replaced by that, so that
  /// it can't stop the tap or the load that asked for an ad.
  static DateTime StoredTime(const char* key);
};

}  // namespace Zentar::Ads
