#pragma once

#include "engine/audio/audio_source.h"

/// Slow motion for as long as a button is held.
class InstantSlow : public Component {
 public:
  void InstantDown();
  void InstantUp();

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;

 private:
  Routine ChangeTimeScale(float target);

  Ref<AudioSource> SlowOn;
  Ref<AudioSource> SlowOff;
  /// Whether the time scale is changing.
  bool hopping = false;
  bool isTouched = false;
};
