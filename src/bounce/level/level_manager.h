#pragma once

#include <array>

#include "bounce/generation/level_generator.h"
#include "bounce/gun/gun.h"
#include "bounce/objects/target.h"
#include "bounce/scene_instance.h"
#include "engine/ui/slider.h"

namespace Game::Bounce {

/// Runs one level, from building it to its end, and keeps the player's progress.
class LevelManager : public MonoBehaviour, public SceneInstance<LevelManager> {
 public:
  enum class State { None, Playing, Finished, Failed };
  friend constexpr auto EnumNames(State) {
    return std::array{"None", "Playing", "Finished", "Failed"};
  }

  static inline Event<> LevelLoaded;
  static inline Event<> GameStarted;
  static inline Event<> LevelFailed;
  static inline Event<> LevelCompleted;
  static inline Event<> LevelContinued;

  static int CompletedLevel();
  static void SetCompletedLevel(int level);
  static float GetSaveSensValue();

  State CurrentState() const { return _state; }
  int Level() const { return _level; }
  /// Null until the level is loaded, and for good if its weapon could not be.
  Ref<Gun> GetGun() const { return _gun; }
  const std::string& LoadedGunId() const { return _loadedGunId; }
  Ref<Environment> GetEnvironment() const { return _levelGenerator->GetEnvironment(); }
  float Sensitivity() const { return _sensitivity->Value(); }

  void StartGame();
  /// Resumes a failed level with fresh bullets.
  void ContinueTheGame();
  void SensSliderSave() const;
  /// Drawn on the level's first visit, and the same ever after.
  int GetBulletCountForLevel(int level) const;

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(LevelLoad()); }

 private:
  Routine LevelLoad();
  Routine FailTheLevelInFewMomentsIfNeeded(Ref<Bullet> lastBullet);
  void CompleteTheLevel();
  void FailTheLevel();
  void Enter(State state, const Event<>& announcement);

  void LevelGeneratorOnSceneObjectCreated(SceneObject& object);
  void TargetOnBroke(Target& target);
  void GunOnShot(Ref<Bullet> bullet);

  Ref<LevelGenerator> _levelGenerator;
  Ref<Slider> _sensitivity;
  Ref<Transform> _gunPoint;
  /// What every weapon is mounted on.
  Template<Gun> _turret;

  State _state = State::None;
  int _level = 0;
  Ref<Gun> _gun;
  std::string _loadedGunId;
  std::vector<Ref<Target>> _targets;
};

}  // namespace Game::Bounce
