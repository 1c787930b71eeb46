#pragma once

#include "engine/audio/audio_source.h"
#include "weapons/parts/simple_intractable_gun_part.h"

/// The trigger: it follows the finger, tells when it passes its activation point and springs back.
class TriggerController : public SimpleIntractableGunPart {
 public:
  /// With the last travel and the current one.
  Event<float, float> HandleMoved;
  Event<bool> ActivateStateChanged;

  float Normalized() const { return _normalized; }
  /// Only while in transition.
  virtual void SetNormalized(float value);
  float ActivateNormalized() const { return activateNormalized; }
  bool IsActivated() const { return _isActivated; }

  /// True holds the trigger where it is; false lets it spring back.
  bool LockTransition() const { return _lockTransition; }
  void SetLockTransition(bool lock);

  bool IsPositionMainDriver() const { return _handleTransformDelta.IsPositionMainDriver(); }
  bool Initialized() const { return _detector != nullptr; }
  /// Linear for a trigger that slides, angular for one that turns; null before the first frame.
  InteractionDetector* Detector() const { return _detector; }

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnFirstFrame() override { Init(); }
  void OnDetectorInteractionStart(InteractionDetector&) override { SetLockTransition(true); }
  void OnDetectorInteractionEnd(InteractionDetector&) override;

  virtual void Init();

 private:
  Ref<Transform> _handle;
  TransformDelta _handleTransformDelta;
  float activateNormalized = 0;
  Ref<AudioSource> _triggerActivateSound;
  Ref<AudioSource> _triggerDeActivateSound;

  InteractionDetector* _detector = nullptr;
  RoutineHandle _triggerCoroutine;
  float _normalized = 0;
  bool _isActivated = false;
  bool _lockTransition = false;
};

/// A trigger with a small lever in its face, which swings home in the first half of the pull.
class TriggerControllerWithSafty : public TriggerController {
 public:
  void SetNormalized(float value) override;

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void Init() override;

 private:
  Ref<Transform> _safetyHandle;
  TransformDelta _safetyHandleDelta;
};
