#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "weapons/ammunition/bullet.h"
#include "weapons/ammunition/bullet_provider.h"
#include "weapons/parts/simple_intractable_gun_part.h"

class SpriteRenderer;

/// A revolver's cylinder with its ejector rod. It turns by changing its picture, and its rounds
/// come and go one chamber at a time (revolver_chambers.cpp).
class RevolverBarrel : public SimpleIntractableGunPart, public IBulletProvider {
 public:
  /// A chamber. A spent case still occupies it.
  struct BulletHolder {
    Ref<Transform> point;
    Ref<Bullet> bullet;

    bool IsLive() const { return bullet && !bullet->Shooted(); }
    void Describe(Fields& fields);
  };

  int CurrentBullets() const override;
  int MaxBullets() const override { return static_cast<int>(_bulletHolders.size()); }
  /// The chambers that hold nothing at all.
  int MaxReloadableBullet() const;
  /// Fills every empty chamber, whatever the count.
  void Reload(int bulletsCount) override;
  /// Fires the chamber after the one it rests on, also with unlimited ammunition.
  bool TakeBullet() override;
  bool Loading() const { return _loading; }

  /// The rod's travel. Near its end it throws out all that the chambers hold.
  float HandleNormalized() const { return _handleNormalized; }
  void SetHandleNormalized(float value);
  /// Null before the first frame.
  LinearInteractionDetector* HandleLinearInteractionDetector() const { return _handleDetector; }

  float Angle() const { return _angle; }
  void SetAngle(float degrees);
  /// From 0 to `MaxBullets`, which is chamber 0 again.
  int FindNearestHole() const;

  /// Whether the hammer turns it.
  bool Locked() const { return _locked; }
  void SetLocked(bool locked) { _locked = locked; }
  /// Turns it this share of the way to the next chamber, on which it rests from 1. Only if
  /// `Locked`.
  void SetLockRotateNormalizedElapse(float share);

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnFirstFrame() override;
  void OnEnableInteractionStateChanged(bool enable) override;
  void OnDetectorInteractionStart(InteractionDetector& detector) override;
  void OnDetectorInteractionEnd(InteractionDetector& detector) override;

 private:
  float ChamberAngle() const { return 360.f / static_cast<float>(MaxBullets()); }
  int NextChamber() const { return (_currentBulletIndex + 1) % MaxBullets(); }
  void RequireEachChamberOnce() const;
  void UpdateDetectors();
  void SnapToNearestHole();

  void EjectAll();
  void SetLoading(bool loading);
  Routine LoadEmptyChambers();
  Routine MoveToBulletToTarget(BulletHolder* chamber);

  std::vector<BulletHolder> _bulletHolders;
  TransformDirection _cylinderDirection = TransformDirection::Up;
  Ref<SpriteRenderer> _cylinder;
  /// The frames of one chamber's step.
  std::vector<Asset<Sprite>> _cylinderSprites;
  Ref<AudioSource> _barrelBulletsEject;
  Ref<AudioSource> _onBarrelRotateSoundsEffect;
  Ref<AudioSource> _bulletInSound;
  Ref<Transform> _handle;
  TransformDelta _handleDelta;
  /// How far below and behind its chamber a new round appears.
  float _bulletDepth = 0.5f;
  float _bulletLength = 0.5f;
  Template<Bullet> _bullet;
  /// The least and the most speed at which the rod throws a round backwards.
  Vec2 _ejectSpeedRange{0};
  Ref<AudioSource> _rodStartSound;
  Ref<AudioSource> _rodEndSound;

  LinearInteractionDetector* _barrelInteractionDetector = nullptr;
  LinearInteractionDetector* _handleDetector = nullptr;
  RoutineHandle _handleTransformCoroutine;
  RoutineHandle _cylinderCoroutine;
  int _currentBulletIndex = 0;
  int _roundsInFlight = 0;
  float _handleNormalized = 0;
  float _angle = 0;
  bool _locked = false;
  bool _loading = false;
};
