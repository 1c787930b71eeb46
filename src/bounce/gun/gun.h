#pragma once

#include "bounce/gun/bullet.h"
#include "bounce/gun/shooting_assist.h"
#include "engine/scene/actions.h"
#include "engine/scene/event.h"

namespace Game::Bounce {

/// The turret: it turns as a finger drags around it, and fires when the finger lifts. It also keeps
/// the level's bullets and coins.
class Gun : public MonoBehaviour {
 public:
  /// Raised once the bullet has been taken from the count.
  Event<Ref<Bullet>> Shot;

  /// Takes the present rotation as the one that `Angle` counts from.
  void Init() { _initialRotation = GetTransform().Rotation(); }

  int Bullets() const { return _bullets; }
  void SetBullets(int bullets) { _bullets = bullets; }
  int CollectedCoins() const { return _collectedCoins; }
  /// Adds to the level's coins and to the wallet.
  void CollectCoins(int coins);

  bool Active() const { return _active; }
  /// Switching it off drops an aim under way.
  void SetActive(bool active);
  bool Dragging() const { return _dragging; }
  /// Whether the screen is mirrored from left to right.
  bool IsFlip() const { return _flip; }
  void SetIsFlip(bool flip) { _flip = flip; }

  /// Degrees clockwise, as seen from above.
  float Angle() const { return _angle; }
  void SetAngle(float angle);
  Ref<ShootingAssist> Assist();
  void Shoot();

  /// The points are screen pixels.
  float CalculateDeltaAngleOfDrag(Vec2 startPoint, Vec2 endPoint) const;
  bool IsValidInputPoint(Vec2 point) const;
  Vec2 ToCorrectScreenPoint(Vec2 point) const;
  float AngleOffsetForDragging(Vec2 dragPoint) const;
  float GetApproximateAngleForPoint(Vec2 point) const;
  static bool IsPositiveDirection(Vec2 a, Vec2 b);

 protected:
  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  void UpdateInputHandle();
  void EndDrag();
  Vec2 ScreenPoint() const;

  Ref<Transform> _firePoint;
  Template<Bullet> _bulletPrefab;
  /// The flash, the kick and the sound.
  BoundActions _onShot;

  Ref<ShootingAssist> _assist;
  Quat _initialRotation;
  Vec2 _lastMousePoint{0};
  float _angle = 0;
  int _bullets = 5;
  int _collectedCoins = 5;
  bool _dragging = false;
  bool _active = false;
  bool _flip = false;
};

}  // namespace Game::Bounce
