/*
 * Counts rounds between zero and a capacity, with a separate limit on what one reload adds.
 * Reloading and taking both read the virtual CurrentBullets, so a subclass that reports another
 * count changes how they behave.
 */
#include "weapons/ammunition/bullet_provider.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "foundation/saves/game_settings.h"
#include "weapons/require.h"

void BulletProvider::Reload(int bulletsCount) {
  const int most = MaxReloadableBullet();
  // With a limit of 5, asking for 8 adds 5 and asking for -3 adds 0, but -1 is kFullReload and
  // adds 5.
  const int added = bulletsCount == kFullReload ? most : std::max(0, std::min(bulletsCount, most));
  SetCurrentBullets(std::clamp(CurrentBullets() + added, 0, _maxBullets));
}

bool BulletProvider::TakeBullet() {
  if (CurrentBullets() <= 0) return false;
  // At least one round is still needed to get here, and TookBullet is not raised because the count
  // does not fall.
  if (GameSettings::EnableUnlimitedAmmo()) return true;
  SetCurrentBullets(CurrentBullets() - 1);
  TookBullet.Raise(*this);
  return true;
}

void BulletProvider::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_maxBullets", _maxBullets);
  fields.Watch("CurrentBullets", [this] { return CurrentBullets(); });
}

void BulletProvider::Validate() {
  Require(_maxBullets >= 1, "_maxBullets", fmt::format("must be at least 1, not {}", _maxBullets));
}

void SimpleBulletProvider::Describe(Fields& fields) {
  BulletProvider::Describe(fields);
  fields.Add("_maxReloadableBullet", _maxReloadableBullet);
  fields.Add("_loadAtStart", _loadAtStart);
}

void SimpleBulletProvider::OnFirstFrame() {
  if (_loadAtStart) SetCurrentBullets(MaxBullets());
}
