#pragma once

#include "engine/audio/audio_source.h"
#include "weapons/ammunition/bullet_provider_holder.h"
#include "weapons/belts/bullet_belt.h"

/// The feed cover. A finger swings it open, which puts the bolt and the trigger out of use, and a
/// tap on the belt then changes that.
class M249BulletProviderHolder : public BulletProviderHolder {
 public:
  /// The cover leaves its shut position, and comes back to it.
  Event<> StartOpen;
  Event<> StopClosed;

  /// From 0, shut, to 1.
  virtual float HandleNormalized() const { return _handleNormalized; }
  /// Only in transition.
  virtual void SetHandleNormalized(float value);
  bool IsCoverOpen() const { return HandleNormalized() >= 1; }
  /// Where the cover is springing to, and where it last came to rest.
  bool CurrentTargetOpen() const { return _currentTargetOpen; }
  bool LastOrCurrentOpen() const { return _lastOrCurrentOpen; }
  /// Whether the cover is held. Letting go sends it to one of its ends.
  bool LockTransition() const { return _lockTransition; }
  void SetLockTransition(bool lock);

  bool ChangingBullet() const { return _changingBullet; }
  bool CanReload() const;
  /// Changes the belt; the part is in transition meanwhile. Does nothing unless `CanReload`.
  void Reload(Callback onComplete = {});

  AngularInteractionDetector* GetAngularInteractionDetector() const { return _coverDetector; }
  TapInteractionDetector* BeltTapInteractionDetector() const { return _beltDetector; }

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnFirstFrame() override;
  void UpdateBulletProvider() override { SetBulletProvider(_belt.Get()); }
  void OnDetectorInteractionStart(InteractionDetector&) override;
  void OnDetectorInteractionEnd(InteractionDetector&) override { SetLockTransition(false); }

 private:
  void Release();
  void OnSwingCompleted();
  void UpdateTransition() { SetInTransition(_lockTransition || _springing || _changingBullet); }
  void SetChangingBullet(bool changing);
  Routine ChangeBulletBelt(Callback onFinished);
  Routine ChangeBulletLink();

  Ref<BulletBelt> _belt;
  Ref<Transform> _LinkHolder;
  Ref<Transform> _handle;
  TransformDelta _handleTransformDelta;
  /// The travel past which a released cover completes its swing.
  float _activateNormalized = 0;
  float _dropDistance = 0;
  /// The first sounds when a swing is completed, either way; the second when it springs back.
  Ref<AudioSource> _coverOpenAudio;
  Ref<AudioSource> _coverCloseAudio;
  Ref<AudioSource> _beltChangeAudio;
  Ref<AudioSource> _beltChangeFinishAudio;
  Ref<AudioSource> _onCoverTouchAudio;

  AngularInteractionDetector* _coverDetector = nullptr;
  TapInteractionDetector* _beltDetector = nullptr;
  RoutineHandle _handleCoroutine;
  float _handleNormalized = 0;
  bool _lockTransition = false;
  bool _springing = false;
  bool _currentTargetOpen = false;
  bool _lastOrCurrentOpen = false;
  bool _changingBullet = false;
};
