/*
 * Checks on a real belt-fed gun that the rounds and links in sight agree with the count, and that
 * a belt change survives being disturbed. The fixture shows the gun afresh for each test and keeps
 * pointers to it and its belt, while the tests take rounds and compare the names of the visible
 * pieces.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "foundation/saves/game_settings.h"
#include "support/stand_test.h"
#include "weapons/belts/machine_gun.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class BeltTest : public StandTest {
 protected:
  BeltTest() {
    gun = &Show<MachineGun>("BELT_1");
    belt = gun->GetGameObject().GetComponentInChildren<BulletBelt>();
  }

  /// The names of the rounds or links below `holder` that can be seen, from the top down.
  std::vector<std::string> Visible(const std::string& holder) const {
    std::vector<std::string> names;
    for (const Bullet* piece :
         gun->GetGameObject().Find(holder)->GetComponentsInChildren<Bullet>()) {
      const auto* picture = piece->GetComponent<SpriteRenderer>();
      // A spent round or an unused link keeps its object and only has its picture disabled, so the
      // name alone does not show that it is visible.
      if (picture && picture->Enabled()) names.push_back(piece->GetGameObject().Name());
    }
    return names;
  }

  void Take(int rounds) {
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    for (int i = 0; i < rounds; ++i) ASSERT_TRUE(belt->TakeBullet());
  }

  MachineGun* gun = nullptr;
  BulletBelt* belt = nullptr;
};

TEST_F(BeltTest, ShortensFromTheBottomAsTheLinksGrowFromTheTopHoweverTheGunIsTurned) {
  // Upside down, the order on the screen is reversed, so an order taken from world positions would
  // fail here.
  gun->GetTransform().SetLocalEulerAngles({0, 0, 180});
  belt->Reload(IBulletProvider::kFullReload);

  Take(2);
  EXPECT_THAT(Visible("links"), ElementsAre("first", "hanging-1"));
  // 97 of the 100 rounds are now gone. The 3 left are all in sight, and 97 can be reloaded.
  Take(95);
  EXPECT_THAT(Visible("belt"), ElementsAre("first", "hanging-1", "hanging-2"));
  EXPECT_EQ(belt->MaxReloadableBullet(), 97);

  GameSettings::SetEnableUnlimitedAmmo(true);
  // Unlimited rounds leave both the count and the picture at 3. The refused partial reload must
  // not change the count either.
  Take(5);
  EXPECT_THAT(Visible("belt"), SizeIs(3));
  EXPECT_THROW(belt->Reload(10), NotImplemented);
  EXPECT_EQ(belt->CurrentBullets(), 3);
}

TEST_F(BeltTest, AChangeEndsInPlaceOnAGunThatWasHiddenMovedAndSwitchedOffMeanwhile) {
  const Vec3 seat = belt->GetTransform().LocalPosition();
  Take(20);
  Run("call weapon.Reload\n until feed:*.ChangingBullet == true\n wait 0.3");

  // The gun is hidden, switched off and moved in the middle of the change. Half a second passes
  // while it is inactive, and the change must still be under way when it returns.
  gun->GetGameObject().SetActive(false);
  gun->SetInteraction(false);
  gun->GetTransform().SetPosition({3, 2, 0});
  player.Wait(0.5);
  gun->GetGameObject().SetActive(true);
  EXPECT_TRUE(gun->IsInTransition());
  Run("until weapon:*.IsInTransition == false");

  // The seat is compared in local space, because the gun itself has moved.
  EXPECT_LT(glm::distance(belt->GetTransform().LocalPosition(), seat), 1e-4f);
  EXPECT_EQ(belt->CurrentBullets(), 100);
  EXPECT_THAT(Visible("links"), IsEmpty());
  // The end of the change must not switch interaction back on after it was turned off meanwhile.
  EXPECT_FALSE(gun->MachineGunBulletProviderHolder().EnableInteraction());
}

}  // namespace
