// Prints the resident memory above an empty GL window while every weapon is opened, round after
// round, and drawn.

#include <algorithm>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "bench/rig/rig.h"
#include "weapons/catalogue/weapons_manager.h"

namespace {

constexpr int kRounds = 50;
constexpr int kRoundsCompared = 10;

double ResidentMegabytes() {
  double allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  // The second number in statm counts resident pages, so it has to be multiplied by the page size:
  // 25,600 pages of 4,096 bytes make 104.9 MB.
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace

int main() {
  BenchScreen::Open();
  // Read after the window opens but before the rig exists, so the window's own memory is left out
  // of every later figure.
  const double emptyWindow = ResidentMegabytes();
  Rig rig(Frames::Rasterised);
  rig.frameRate = 20;
  std::vector<WeaponInfos> weapons = WeaponsManager::Instance()->Weapons();

  Samples all, early, late;
  std::string arrow = "nextGun";
  for (int round = 0; round < kRounds; ++round) {
    for (const WeaponInfos& weapon : weapons) {
      rig.Run(fmt::format("tapuntil {} menuPanel:*.WeaponId == {}", arrow, weapon.Id()));
      rig.Run("include workshop/enter.steps " + weapon.Id());
      const double used = ResidentMegabytes() - emptyWindow;
      all.Add(used);
      if (round < kRoundsCompared) early.Add(used);
      // With 50 rounds, the early samples come from rounds 0 to 9 and the late ones from 40 to 49.
      if (round >= kRounds - kRoundsCompared) late.Add(used);
      rig.Leave();
    }
    // A round ends at the last weapon, so the next one walks the list back from there with the
    // other arrow.
    std::reverse(weapons.begin(), weapons.end());
    arrow = round % 2 == 0 ? "previousGun" : "nextGun";
  }
  fmt::print("most_MB {}\nfirst_10_rounds_MB {}\nlast_10_rounds_MB {}\n", all.Most(),
             early.Median(), late.Median());
}
