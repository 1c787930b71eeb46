/*
 * Checks how a bullet provider counts its rounds and how far the kinds of thrown cases move in
 * depth, each on a component spawned from a line of JSON.
 */
#include <gmock/gmock.h>

#include "foundation/saves/game_settings.h"
#include "support/engine_test.h"
#include "weapons/ammunition/bullet.h"
#include "weapons/ammunition/bullet_provider.h"

namespace {

using AmmunitionTest = EngineTest;

TEST_F(AmmunitionTest, AReloadAddsNoMoreThanItMayAndUnlimitedRoundsNeedOneToStartFrom) {
  const auto spawn = [this]() -> IBulletProvider& {
    return *Spawn(R"({"SimpleBulletProvider": {"_maxBullets": 8, "_maxReloadableBullet": 5}})")
                .GetComponent<SimpleBulletProvider>();
  };
  // -1 fills up to the reload limit of 5, 7 is cut to that limit, and -3 adds nothing. Each count
  // gets a fresh provider, so rounds do not add up.
  for (const auto& [count, rounds] : {std::pair{-1, 5}, {3, 3}, {7, 5}, {-3, 0}}) {
    IBulletProvider& provider = spawn();
    provider.Reload(count);
    EXPECT_EQ(provider.CurrentBullets(), rounds) << count;
  }

  GameSettings::SetEnableUnlimitedAmmo(true);
  IBulletProvider& provider = spawn();
  // Even with unlimited ammunition an empty provider refuses. Two full reloads then offer 5 and 5,
  // which stop at the maximum of 8, and taking a round leaves all 8.
  EXPECT_FALSE(provider.TakeBullet());
  provider.Reload(IBulletProvider::kFullReload);
  provider.Reload(IBulletProvider::kFullReload);
  EXPECT_TRUE(provider.TakeBullet());
  EXPECT_EQ(provider.CurrentBullets(), 8);
}

TEST_F(AmmunitionTest, EachKindOfCaseChangesDepthOnceWhenItIsThrown) {
  const std::pair<std::string, float> kDepths[] = {
      {"Bullet2D", -7}, {"BulletKelTec2D", 3},      {"BulletPKM", -5},
      {"Bullet3D", 0},  {"Bullet2DZVelocity", -20},
  };
  for (const auto& [kind, depth] : kDepths) {
    Bullet& round = *Spawn("{\"" + kind + "\": {}}").GetComponent<Bullet>();
    round.SetShooted(true);
    round.SetZVelocity(-20);
    round.SetFront(true);
    // The repeated call must not move the case again: a BulletKelTec2D ends at 3, not 6.
    round.SetFront(true);
    Play(1.1f);
    EXPECT_FLOAT_EQ(round.GetTransform().Position().z, depth) << kind;
  }
}

}  // namespace
