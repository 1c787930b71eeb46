#pragma once

#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>

#include "bounce/level/level_manager.h"
#include "bounce/objects/enemy.h"
#include "bounce/path/bullet_path_calculator.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/saves/pref_manager.h"
#include "support/game_test.h"

namespace Game::Bounce {

/// Plays the mini-game's real scene.
class BounceTest : public GameTest {
 protected:
  static LevelManager& Level() { return *LevelManager::Instance(); }
  static Gun& Turret() { return *Level().GetGun(); }

  /// One object of a stored layout. `reward` is the JSON as it stands inside its string.
  static std::string Stored(const std::string& type, float x, float z = 0, int rewardType = 0,
                            const std::string& reward = "") {
    return fmt::format(R"({{"position":{{"x":{:.1f},"y":0.3,"z":{:.1f}}},)"
                       R"("rotation":{{"x":0.0,"y":0.0,"z":0.0,"w":1.0}},)"
                       R"("objectType":"{}","rewardType":{},"rewardInfo":"{}"}})",
                       x, z, type, rewardType, reward);
  }

  /// In "corridors" the straight line of fire is clear from wall to wall.
  static std::string Layout(const std::vector<std::string>& objects,
                            const std::string& arena = "corridors") {
    return fmt::format(R"({{"level":1,"pathCount":1,"saveDatas":[{}],"environmentId":"{}"}})",
                       fmt::join(objects, ","), arena);
  }

  void LoadLevel(int level) {
    if (!LevelManager::Instance()) player.Launch("Bounce");
    LevelManager::SetCompletedLevel(level - 1);
    Scenes::Load("Bounce");
    ASSERT_TRUE(player.WaitUntil([] { return Level().GetGun(); }));
  }

  void LoadLayout(const std::string& layout) {
    if (!LevelManager::Instance()) player.Launch("Bounce");
    PrefManager::SetString("Level_Save_1", layout);
    LoadLevel(1);
  }

  void PressPlay() { Run("wait 0.4\n tap card/play\n until startPanel.active == false"); }

  void PlayLayout(const std::vector<std::string>& objects) {
    LoadLayout(Layout(objects));
    PressPlay();
  }

  /// The targets that a shot at this angle passes before an enemy stops it.
  static std::vector<SceneObject*> TargetsHitAt(float angle) {
    const Vec3 direction = AngleAxis(angle, kUp) * kRight;
    const Transform& gun = Turret().GetTransform();
    const float barrel = gun.GetGameObject().Find("firePoint")->GetTransform().LocalPosition().x;
    std::vector<SceneObject*> targets;
    for (const IPathPoint& point : BulletPathCalculator::CalculatePath(
             gun.Position() + direction * barrel, direction, -1, 5)) {
      SceneObject* object = SceneObjectAt(point);
      if (dynamic_cast<Enemy*>(object)) break;
      if (object) targets.push_back(object);
    }
    return targets;
  }

  static std::map<float, std::vector<SceneObject*>> AllShots() {
    std::map<float, std::vector<SceneObject*>> shots;
    for (float angle = -80; angle <= 80; angle += 0.5f) shots[angle] = TargetsHitAt(angle);
    return shots;
  }

  /// The angles whose shots break the fewest targets, and the most.
  static std::pair<float, float> WorstAndBestAngles() {
    const auto shots = AllShots();
    const auto [worst, best] =
        std::minmax_element(shots.begin(), shots.end(),
                            [](auto& a, auto& b) { return a.second.size() < b.second.size(); });
    return {worst->first, best->first};
  }

  /// Presses and drags round the gun until it points this way. The finger stays down.
  void AimAt(float angle) {
    const Vec2 gun(Camera::Main()->WorldToScreenPoint(Turret().GetTransform().Position()));
    const Vec3 arm = kRight * 150.f;
    const float turn = (Turret().Angle() - angle) / Level().Sensitivity();
    const Vec2 halfway(AngleAxis(turn / 2, kForward) * arm);
    player.Press(gun + Vec2(arm));
    player.Move(halfway - Vec2(arm), 0.1);
    player.Move(Vec2(AngleAxis(turn, kForward) * arm) - halfway, 0.1);
    player.Step();
  }

  void ShootAt(float angle) {
    AimAt(angle);
    player.Release();
  }

  void WaitForBullets() {
    ASSERT_TRUE(player.WaitUntil([] { return Scenes::FindAll<Bullet>().empty(); }));
  }
};

}  // namespace Game::Bounce
