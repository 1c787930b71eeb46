#pragma once

#include "engine/audio/audio_source.h"
#include "weapons/parts/simple_intractable_gun_part.h"

/// A lever or slide that stays where the finger leaves it.
class Handle : public SimpleIntractableGunPart {
 public:
  Event<float> HandleMoved;

  float Normalized() const { return _normalized; }
  /// Only while held.
  void SetNormalized(float value);
  bool IsPositionMainDriver() const { return _handleTransformDelta.IsPositionMainDriver(); }

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnFirstFrame() override;
  void OnDetectorInteractionStart(InteractionDetector&) override { SetHeld(true); }
  void OnDetectorInteractionEnd(InteractionDetector&) override { SetHeld(false); }

 private:
  void SetHeld(bool held);

  Ref<Transform> _handle;
  TransformDelta _handleTransformDelta;
  bool _haveButton = false;
  /// Pressed while the handle is held; optional.
  Ref<Transform> _button;
  TransformDelta _buttonTransformDelta;
  Ref<AudioSource> _soundStart;
  Ref<AudioSource> _soundEnd;
  float _normalized = 0;
};
