/*
 * Turns pointer drags into aim and shots. A press starts a drag, each frame of it turns the gun by
 * the angle the pointer has swept around the gun's place on the screen, and the release fires.
 * Pointer and gun positions go through the same optional mirroring, so they can be compared.
 * Ammunition is checked when a drag starts, not when the shot is fired.
 */
#include "bounce/gun/gun.h"

#include <cmath>

#include "bounce/level/level_manager.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/screen.h"
#include "engine/ui/ui_input.h"
#include "foundation/coins/resource_manager.h"
#include "foundation/utilities/geometry.h"

namespace Game::Bounce {
namespace {

constexpr float kMaxAngle = 80;
constexpr float kMaxTurnPerFrame = 90;
constexpr int kBounces = 5;
constexpr float kBulletSpeed = 10;
/// In pixels: a point this near the gun has no direction.
constexpr float kDeadRadius = 1;
/// Divided by the screen's width, the sideways offset of a dragging finger in pixels.
constexpr int kDragOffsetByWidth = 108000;

float SignedAngle(Vec2 from, Vec2 to) {
  const float angle = AngleBetween(Vec3(from, 0), Vec3(to, 0));
  return Gun::IsPositiveDirection(from, to) ? angle : -angle;
}

}  // namespace

void Gun::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_firePoint", _firePoint);
  fields.Add("_bulletPrefab", _bulletPrefab);
  fields.Add("_onShot", _onShot);
  fields.Watch("Angle", _angle);
  fields.Watch("Bullets", _bullets);
  fields.Watch("CollectedCoins", _collectedCoins);
}

void Gun::CollectCoins(int coins) {
  _collectedCoins += coins;
  ResourceManager::AddCoins(coins);
}

void Gun::SetActive(bool active) {
  _active = active;
  // Switching the gun off in mid-drag drops the shot and puts the assist away.
  if (!active && _dragging) EndDrag();
}

void Gun::SetAngle(float angle) {
  Log::Debug("Angle:{}", angle);
  // Wrapped before it is clamped, so 350 counts as -10 and not as 80.
  _angle = glm::clamp(::Angle::ToMinusOneEightyToOneEighty(angle), -kMaxAngle, kMaxAngle);
  // Built from the initial rotation each time, so rounding errors don't add up.
  GetTransform().SetRotation(AngleAxis(_angle, kUp) * _initialRotation);
}

Ref<ShootingAssist> Gun::Assist() {
  // The search includes inactive objects and is repeated until it finds one; callers must allow
  // for null.
  if (!_assist) _assist = GetGameObject().GetComponentInChildren<ShootingAssist>(Inactive::Include);
  return _assist;
}

void Gun::Shoot() {
  // There is no check here: the caller must know that a bullet is left.
  --_bullets;
  const Ref<Bullet> bullet =
      InstantiateObject(_bulletPrefab, _firePoint->Position(), _firePoint->Rotation());
  bullet->SetGun(this);
  bullet->SetBouncesLeft(kBounces);
  bullet->SetVelocity(kBulletSpeed);
  _onShot.Invoke();
  // Raised last, so listeners receive a bullet with its gun, bounces and speed set.
  Shot.Raise(bullet);
}

void Gun::OnFrame() {
  if (_active) UpdateInputHandle();
}

void Gun::UpdateInputHandle() {
  const Vec2 pointer = ToCorrectScreenPoint(Input::PointerPosition());
  // The release comes before the turning below, so the shot leaves at the angle of the frame
  // before.
  if (_dragging && Input::PointerReleased()) {
    EndDrag();
    if (!Input::PointerCanceled()) Shoot();
  }
  if (Input::PointerPressed() && _bullets > 0 && !Ui::IsPointerOver()) {
    _dragging = true;
    // Starting from the present point makes the first turn zero, so the gun doesn't jump.
    _lastMousePoint = pointer;
    if (Assist()) Assist()->Activate();
  }
  if (!_dragging) return;
  const float sensitivity = LevelManager::Instance()->Sensitivity();
  Log::Debug("{}", sensitivity);
  SetAngle(_angle + CalculateDeltaAngleOfDrag(_lastMousePoint, pointer) * sensitivity);
  _lastMousePoint = pointer;
}

void Gun::EndDrag() {
  _dragging = false;
  if (Assist()) Assist()->DeActivate();
}

float Gun::CalculateDeltaAngleOfDrag(Vec2 startPoint, Vec2 endPoint) const {
  const Vec2 gun = ScreenPoint();
  Log::Debug("Screen Point:({}, {})", gun.x, gun.y);
  // Close to the gun a tiny move would sweep a huge angle, so such points turn nothing.
  if (!IsValidInputPoint(startPoint) || !IsValidInputPoint(endPoint)) return 0;
  const float turn = SignedAngle(startPoint - gun, endPoint - gun);
  // The limit applies before the sensitivity, which can still raise or lower the turn.
  return glm::clamp(turn, -kMaxTurnPerFrame, kMaxTurnPerFrame);
}

bool Gun::IsValidInputPoint(Vec2 point) const {
  return glm::distance(point, ScreenPoint()) > kDeadRadius;
}

Vec2 Gun::ToCorrectScreenPoint(Vec2 point) const {
  const auto middle = static_cast<float>(Screen::Width() / 2);
  // On a screen 1080 wide, x = 100 becomes 980.
  return _flip ? Vec2(2 * middle - point.x, point.y) : point;
}

float Gun::AngleOffsetForDragging(Vec2 dragPoint) const {
  // A width of 1080 gives an offset of 100 pixels, which at a distance of 100 is 45 degrees. The
  // division is between integers and drops any fraction.
  const auto offset = static_cast<float>(kDragOffsetByWidth / Screen::Width());
  return glm::degrees(std::atan2(offset, glm::distance(dragPoint, ScreenPoint())));
}

float Gun::GetApproximateAngleForPoint(Vec2 point) const {
  // A point too near the gun has no angle of its own, so the present one is returned.
  return IsValidInputPoint(point) ? SignedAngle(Vec2(kRight), point - ScreenPoint()) : _angle;
}

bool Gun::IsPositiveDirection(Vec2 a, Vec2 b) { return !::Angle::IsRightDirection(a, b); }

Vec2 Gun::ScreenPoint() const {
  return ToCorrectScreenPoint(Vec2(Camera::Main()->WorldToScreenPoint(GetTransform().Position())));
}

}  // namespace Game::Bounce
