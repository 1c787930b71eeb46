// Browsing, during which each weapon is loaded as it comes near.

#include "bench/figures.h"
#include "bench/rig/rig.h"

namespace {

FrameCosts BrowseThereAndBack(Frames frames) {
  Rig rig(frames);
  rig.Wait(1);
  return rig.Measure(R"(tapuntil nextGun nextGun:Button.interactable == false
                        wait 1
                        tapuntil previousGun carousel:*.Index == 0
                        wait 1)");
}

FIGURES(Browsing) {
  return {{"longest_ms", BrowseThereAndBack(Frames::Composed).mainThread.Most()}};
}

FIGURES(BrowsingRasterised) { return BrowseThereAndBack(Frames::Rasterised).Felt(); }

}  // namespace
