#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "weapons/parts/simple_intractable_gun_part.h"

/// A launcher's hammer: a tap arms it or lets it down. The new mode holds once it arrives.
class RPGHammer : public SimpleIntractableGunPart {
 public:
  enum class Mode { Normal, Pressed };
  friend constexpr auto EnumNames(Mode) { return std::array{"Normal", "Pressed"}; }

  Mode CurrentMode() const { return _currentMode; }
  bool IsArmed() const { return _currentMode == Mode::Pressed; }
  TapInteractionDetector* GetTapInteractionDetector() const { return _detector; }

  void SetMode(Mode mode, Callback onFinished = {});
  void ToggleMode() { SetMode(IsArmed() ? Mode::Normal : Mode::Pressed); }

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnFirstFrame() override;

 private:
  Quat RotationFor(Mode mode) const;

  /// The pose of each mode. They must not turn with the hammer.
  std::vector<Ref<Transform>> positionPoints;
  /// Turns a second.
  float speed = 1;
  Ref<GameObject> _touchableGO;
  /// As it falls, and as it is drawn back.
  Ref<AudioSource> _Hammer_attack;
  Ref<AudioSource> _HammerBack;

  TapInteractionDetector* _detector = nullptr;
  Mode _currentMode = Mode::Normal;
};
