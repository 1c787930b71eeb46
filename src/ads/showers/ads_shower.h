#pragma once

#include "engine/scene/ref.h"

namespace Zentar::Ads {

/// Holds the pacing rules of one format. Its times are preferences, so they outlast a restart.
class AdsShower : public Tracked {
 protected:
  AdsShower() = default;
};

}  // namespace Zentar::Ads
