#pragma once

#include <string>
#include <vector>

#include "foundation/assets/curve_transitions.h"
#include "foundation/panels/show_hidable.h"
#include "shell/scenes/addictive_scene_manager.h"
#include "weapons/weapon.h"

namespace Build {

/// Runs the workshop scene: takes the weapon that the menu lends, frames and loads it, hands it to
/// the finger, and gives it up again.
class LevelManager : public Game::MonoBehaviour, public IInitializable, public IAddictiveScene {
 public:
  static constexpr int FlashScreen = Animator::Hash("FlashScreen");

  static Ref<LevelManager> Instance() { return _instance; }
  /// Raised once the scene has taken a weapon, whose set-up has only begun.
  static Event<>& Showed();
  static Event<>& Hided();
  /// How often the scene has started on its own.
  static int TotalLoadCount();

  /// The weapon on show, or null.
  Weapon* GetWeapon() const { return _weapon; }
  std::string WeaponId() const { return _weapon->Id(); }
  /// Whether the weapon is still being set up.
  bool Processing() const { return _processing; }
  /// Gives the weapon up, deaf to all input.
  Weapon* GetWeaponTransfer();

  /// Toggles a closer view of the weapon.
  void Zoom();
  /// Moves the view aside for the builder panel, or back, and keeps the whole weapon in it.
  void MakeRoomForBuilders(bool on);
  /// Hears every shot, for a flash of the screen; the game has none.
  void FlashScreenOnFired() {}
  /// Switches on every component in the loaded scenes.
  static void EnableEverything();

  void Show() override;
  void Hide() override;
  std::string Id() const override { return GetGameObject().SceneName(); }
  bool Showing() const override;
  void SetInteractable(bool interactable) override { _interactable = interactable; }
  /// False too while the weapon is being set up or one of its parts moves.
  bool Interactable() const;

  /// Starts the scene on its own, without the menu, as `_testing` asks.
  void Init() override;
  bool Initialized() const override { return _initialized; }

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void Validate() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowContent();
  Routine SetUpWeapon(Ref<Weapon> weapon);
  Vec3 WeaponPlace() const;
  void FrameWeapon(CurveTransition curve, float time);
  void OnShake();
  Routine StartAlone();

  static inline Ref<LevelManager> _instance;

  /// Where the weapon stands.
  Ref<Transform> _gunPoint;
  bool _testing = false;
  std::vector<Ref<GameObject>> _visibleGOs;
  std::vector<Ref<ShowHidable>> _showHidables;
  Ref<Animator> _flashAnimator;

  Ref<Weapon> _weapon;
  RoutineHandle _setUp;
  bool _interactable = false;
  bool _initialized = false;
  bool _processing = false;
  bool _zoomed = false;
  /// Whether the view has made room for the builder panel.
  bool _aside = false;
};

}  // namespace Build
