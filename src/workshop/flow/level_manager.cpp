/*
 * Takes a weapon either from Show, which reads it from the menu's details, or from StartAlone,
 * which loads one by id; both run SetUpWeapon. That routine places the weapon, prepares it across
 * several waits, and only then lets input reach it. Until it ends, _processing keeps Interactable
 * false and shakes unanswered. WeaponPlace and FrameWeapon work out position and camera size
 * afresh from _weapon, _zoomed and _aside, so these have to be set before either is called. Hide
 * stops the set-up and clears that state, while GetWeaponTransfer only gives the weapon away.
 */
#include "workshop/flow/level_manager.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/routines/waits.h"
#include "engine/scene/scenes.h"
#include "foundation/routines/simple_coroutine.h"
#include "foundation/saves/game_settings.h"
#include "interaction/camera/camera_controller.h"
#include "interaction/input/input_controller.h"
#include "shell/scenes/game_manager.h"
#include "weapons/catalogue/guns_scriptable.h"
#include "weapons/catalogue/weapons_manager.h"
#include "weapons/simulators/gun_auto_simulator.h"
#include "workshop/flow/weapon_preparation.h"

namespace Build {
namespace {

constexpr float kFramingTime = 0.4f;
constexpr float kZoomTime = 0.3f;
// Taken off the camera's size, so a zoomed view is closer by a fixed amount, not by a factor.
constexpr float kZoomStep = 1;
constexpr float kCameraMoveTime = 0.7f;
constexpr float kPauseBeforeTouch = 0.2f;

struct Statics {
  Event<> showed;
  Event<> hided;
  int totalLoadCount = 0;
};

/// The id that the menu asked for, else that of a weapon standing in the scene, else the
/// catalogue's first. Weapons of any other id are switched off.
std::string ChooseWeaponToTest() {
  std::string id = GameManager::GetBuildLoadGunDetails().weaponId;
  for (Weapon* weapon : Scenes::FindAll<Weapon>()) {
    if (id.empty()) id = weapon->Id();
    if (weapon->Id() != id) weapon->GetGameObject().SetActive(false);
  }
  // An empty catalogue makes at(0) throw.
  return id.empty() ? GunsScriptable::Default()->Entries().at(0).Id() : id;
}

/// Between two gestures of one action the weapon may be at rest for a frame.
bool IsBeingWorked(const Weapon& weapon) {
  const auto* simulator = weapon.GetComponent<GunAutoSimulator>();
  return weapon.IsInTransition() || (simulator && simulator->IsBusy());
}

}  // namespace

Event<>& LevelManager::Showed() { return Shared<Statics>().showed; }
Event<>& LevelManager::Hided() { return Shared<Statics>().hided; }
int LevelManager::TotalLoadCount() { return Shared<Statics>().totalLoadCount; }

Weapon* LevelManager::GetWeaponTransfer() {
  // Needs a weapon on show, for none of these lines tests for null.
  _weapon->SetInteractionProvider(nullptr);
  _weapon->SetInteraction(false);
  _weapon->SetInWorkshop(false);
  return std::exchange(_weapon, nullptr);
}

void LevelManager::Zoom() {
  if (!_weapon) return;
  _zoomed = !_zoomed;
  FrameWeapon(CurveTransition::EaseInAndOut, kZoomTime);
}

void LevelManager::MakeRoomForBuilders(bool on) {
  if (!_weapon) return;
  // Set first, because FrameWeapon and WeaponPlace both read it below.
  _aside = on;
  const CurveTransition curve = on ? CurveTransition::EaseIn : CurveTransition::EaseOut;
  CameraController::Instance()->ChangePosition(on, curve, kCameraMoveTime);
  FrameWeapon(CurveTransition::EaseInAndOut, kZoomTime);
  const auto slide = [this, from = _weapon->GetTransform().Position(),
                      to = WeaponPlace()](float share) {
    // The weapon may have been given up while the slide was running.
    if (_weapon) _weapon->GetTransform().SetPosition(Lerp(from, to, share));
  };
  const Curve& ease = CurveTransitions::Default()[CurveTransition::EaseInAndOut];
  StartRoutine(SimpleCoroutine::MoveTowardsEnumerator(ease, slide, {}, kZoomTime));
}

void LevelManager::EnableEverything() {
  for (Component* component : Scenes::FindAll<Component>(Inactive::Include)) {
    component->SetEnabled(true);
  }
}

void LevelManager::Show() {
  ShowContent();
  // A set-up still under way would otherwise go on with the earlier weapon beside the new one.
  _setUp.Stop();
  _setUp = StartRoutine(SetUpWeapon(GameManager::GetBuildLoadGunDetails().TransferWeapon));
  Showed().Raise();
}

void LevelManager::Hide() {
  for (GameObject* object : _visibleGOs) object->SetActive(false);
  for (ShowHidable* content : _showHidables) content->Hide();
  _setUp.Stop();
  // The stopped routine no longer gets to clear this itself.
  _processing = false;
  _weapon = nullptr;
  CameraController::Instance()->ChangePosition(false, CurveTransition::EaseIn, kCameraMoveTime);
  _zoomed = false;
  _aside = false;
  Hided().Raise();
}

bool LevelManager::Showing() const {
  // One piece of content on show is enough.
  return std::any_of(_showHidables.begin(), _showHidables.end(),
                     [](const ShowHidable* content) { return content->Showing(); });
}

bool LevelManager::Interactable() const {
  return _interactable && !_processing && !(_weapon && IsBeingWorked(*_weapon));
}

void LevelManager::Init() {
  ++Shared<Statics>().totalLoadCount;
  StartRoutine(StartAlone());
}

void LevelManager::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_gunPoint", _gunPoint);
  fields.Add("_testing", _testing);
  fields.Add("_visibleGOs", _visibleGOs);
  fields.Add("_showHidables", _showHidables);
  fields.Add("_flashAnimator", _flashAnimator);
  fields.Watch("WeaponId", [this] { return _weapon ? WeaponId() : ""; });
  fields.Watch("Processing", _processing);
  fields.Watch("Interactable", [this] { return Interactable(); });
}

void LevelManager::DescribeActions(Actions& actions) {
  actions.Add("Zoom", [this] { Zoom(); });
  actions.Add("EnableEverything", EnableEverything);
}

void LevelManager::Validate() {
  if (_showHidables.empty()) throw ContentError("_showHidables needs at least one entry");
}

void LevelManager::OnCreate() {
  _instance = this;
  // Under test the scene starts itself at once; otherwise it only registers here.
  if (_testing) return Init();
  AddictiveSceneManager::Instance()->Register(this);
}

void LevelManager::OnEnable() {
  InputController::ShakeDetected().Add(this, &LevelManager::OnShake);
}

void LevelManager::OnFirstFrame() {
  // A changed view may need another camera size for the same weapon.
  CameraController::Instance()->Resized.Add(
      this, [this] { FrameWeapon(CurveTransition::EaseOut, kFramingTime); });
}

void LevelManager::OnDisable() { InputController::ShakeDetected().Remove(this); }

void LevelManager::OnDestroy() {
  MonoBehaviour::OnDestroy();
  // A scene started on its own may end without a call to Hide, so its end is announced here.
  if (_testing) Hided().Raise();
}

void LevelManager::ShowContent() {
  for (GameObject* object : _visibleGOs) object->SetActive(true);
  for (ShowHidable* content : _showHidables) content->Show();
}

Routine LevelManager::SetUpWeapon(Ref<Weapon> weapon) {
  // Assigned even when null, so that GetWeapon does not go on reporting an earlier one.
  _weapon = weapon;
  if (!weapon) co_return;
  _processing = true;
  weapon->GetGameObject().SetActive(true);
  weapon->GetTransform().SetLocalScale(Vec3(1));
  weapon->GetTransform().SetPose(WeaponPlace(), _gunPoint->Rotation());
  // Input stays off across the waits below.
  weapon->SetInteraction(false);
  weapon->SetInteractionProvider(nullptr);
  co_await WeaponPreparation::Initialize(weapon);
  weapon->SetInWorkshop(true);

  FrameWeapon(CurveTransition::Backout, kFramingTime);
  co_await WeaponPreparation::Load(weapon);
  co_await EndOfFrame();
  co_await Seconds(kPauseBeforeTouch);

  // A provider that was set during the waits is kept.
  if (!weapon->InteractionProvider()) weapon->SetInteractionProvider(InputController::Instance());
  weapon->SetInteraction(true);
  _processing = false;
}

// In build mode it is the camera that makes the room ahead of the muzzle.
Vec3 LevelManager::WeaponPlace() const {
  const Vec2 center = _weapon->FrameCenter();
  // Shifts the weapon so that the center of its frame lands on the gun point: a center of (0.5,
  // 0.2) moves it by -0.5 in x and -0.2 in y. With _aside set, only the height is corrected.
  return _gunPoint->Position() - Vec3(_aside ? 0 : center.x, center.y, 0);
}

void LevelManager::FrameWeapon(CurveTransition curve, float time) {
  if (!_weapon) return;
  Vec2 frame = _weapon->FrameSize();
  // Widens the frame so that, centered on kBuildX, it still reaches the weapon's far edge. If
  // kBuildX were 3, a weapon 4 wide with its center at 1 would need 4 + 2 * (3 - 1) = 8.
  if (_aside) frame.x += 2 * (CameraController::kBuildX - _weapon->FrameCenter().x);
  const float size = CameraController::CalculateSizeToFrame(frame);
  CameraController::Instance()->ChangeSizeTo(_zoomed ? size - kZoomStep : size, curve, time);
}

void LevelManager::OnShake() {
  if (!_weapon || _processing || !GameSettings::EnableShakeToFire()) return;
  if (auto* simulator = _weapon->GetComponent<GunAutoSimulator>()) simulator->FireOnce();
}

Routine LevelManager::StartAlone() {
  // The rest of the scene has yet to be created.
  co_await NextFrame();
  const std::string id = ChooseWeaponToTest();
  const auto task = WeaponsManager::Instance()->Get(id);
  while (task && task->IsLoading()) co_await NextFrame();
  // Reached when the manager gives no task for the id, and when loading ends without a prefab.
  if (!task || !task->Prefab()) throw ContentError("there is no weapon \"" + id + "\" to test");

  const Ref<Weapon> weapon = Instantiate(*task->Prefab());
  weapon->GetGameObject().SetName("Gun_" + id);
  ShowContent();
  // Awaited, so here Showed follows the finished set-up, while Show raises it without waiting.
  co_await SetUpWeapon(weapon);
  Showed().Raise();
  _initialized = true;
}

}  // namespace Build
