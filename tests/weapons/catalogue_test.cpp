/*
 * Checks the catalogue of weapons and the tasks that load them. Get hands out a task that loads
 * over the following frames, and Remove gives it back; the tests call these in different orders
 * and step the engine between them to see which tasks are shared, finished or dropped.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/scene/instantiate.h"
#include "support/engine_test.h"
#include "weapons/catalogue/weapons_manager.h"

namespace {

class CatalogueTest : public EngineTest {
 protected:
  // `catalogue` is JSON as it stands: a quoted asset name, or an object with the entries written
  // out.
  WeaponsManager& Manager(const std::string& catalogue) {
    return *Spawn(R"({"WeaponsManager": {"_weaponsScriptable": )" + catalogue + "}}")
                .GetComponent<WeaponsManager>();
  }
};

TEST_F(CatalogueTest, EveryEntryLoadsAWeaponWhoseCopiesCarryIt) {
  WeaponsManager& manager = Manager(R"("GunsScriptable")");
  for (const WeaponInfos& entry : manager.Weapons()) {
    SCOPED_TRACE(entry.Id());
    const auto task = manager.Get(entry.Id());
    Play(0.2f);
    ASSERT_TRUE(task->Prefab());
    const Ref<Weapon> copy = Instantiate(*task->Prefab());
    EXPECT_EQ(copy->Id(), entry.Id());
    // The addresses are compared, so the copy must refer to the entry's own lock details and not
    // to equal ones.
    EXPECT_EQ(&copy->Infos().GetLockDetails(), &entry.GetLockDetails());
    EXPECT_TRUE(entry.Icon());
    Destroy(&copy->GetGameObject());
    manager.Remove(entry.Id());
  }
}

TEST_F(CatalogueTest, EveryCategoryHasAWeapon) {
  std::set<GunType> categories;
  const auto catalogue = GunsScriptable::Default();
  for (const WeaponInfos& entry : *catalogue) categories.insert(entry.GetGunType());
  // The set holds each category once, so it matches the number of enum names only if none lacks a
  // weapon.
  EXPECT_EQ(categories.size(), EnumNames(GunType{}).size());
}

TEST_F(CatalogueTest, ATaskGivenBackWhileLoadingIsRevivedOrElseReleased) {
  WeaponsManager& manager = Manager(R"("GunsScriptable")");
  EXPECT_EQ(manager.Get("NO_SUCH"), nullptr);
  const auto revived = manager.Get("RIFLE_1");
  const auto dropped = manager.Get("SMG_1");
  EXPECT_TRUE(revived->IsLoading());
  manager.Remove("RIFLE_1");
  manager.Remove("SMG_1");
  // Asking again before the load ends must return the same task, which then finishes. The one
  // nobody asks for again ends without a prefab, and a later Get makes a new one.
  EXPECT_EQ(manager.Get("RIFLE_1"), revived);

  Play(0.2f);

  EXPECT_TRUE(revived->Prefab());
  EXPECT_FALSE(dropped->Prefab());
  EXPECT_NE(manager.Get("SMG_1"), dropped);
}

TEST_F(CatalogueTest, AFailedLoadIsKeptUntilGivenBack) {
  // This entry has an id and nothing else, so its load fails.
  WeaponsManager& manager = Manager(R"({"_gunDetailsList": [{"_id": "LOST"}]})");
  const auto failed = manager.Get("LOST");
  Play(0.2f);
  EXPECT_FALSE(failed->IsLoading());
  // Taking the errors also keeps the fixture from failing the test for them at its end.
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Gun Loaded Failed")));
  EXPECT_EQ(manager.Get("LOST"), failed);

  manager.Remove("LOST");
  // A frame passes after Remove before the id is asked for again.
  Step();
  EXPECT_NE(manager.Get("LOST"), failed);
}

}  // namespace
