#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "weapons/parts/simple_intractable_gun_part.h"

/// The modes that a selector offers besides `Lock`.
enum class SwitchType { SingleAndContinues, Single, Continues };
constexpr auto EnumNames(SwitchType) {
  return std::array{"SingleAndContinues", "Single", "Continues"};
}

/// The fire selector: a tap swings it to its next mode, which holds once the lever arrives.
class SafetySwitch : public SimpleIntractableGunPart {
 public:
  enum class SafetyMode { Lock, Continues, Single };
  friend constexpr auto EnumNames(SafetyMode) { return std::array{"Lock", "Continues", "Single"}; }

  Event<SafetyMode> SafetyModeChanged;

  SafetyMode CurrentSafetyMode() const { return _currentSafetyMode; }
  SwitchType GetSwitchType() const { return _switchType; }
  TapInteractionDetector* GetTapInteractionDetector() const { return _detector; }

  void SetMode(SafetyMode mode, Callback onFinished = {});
  void MoveToNextMode(std::function<void(SafetyMode)> onFinished = {});

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnFirstFrame() override;

 private:
  SafetyMode NextMode() const;
  Quat LeverRotationFor(SafetyMode mode) const;
  void SetCurrentSafetyMode(SafetyMode mode);

  /// The lever's poses: `Lock`, then the other modes.
  std::vector<Ref<Transform>> positionPoints;
  SwitchType _switchType = SwitchType::SingleAndContinues;
  /// Swings a second.
  float speed = 1;
  Ref<GameObject> _touchableGO;
  Ref<GameObject> _switchGO;
  SafetyMode _defaultSafetyMode = SafetyMode::Lock;
  /// Whether a three-mode lever goes on from `Continues` to `Single`, or back to `Lock`.
  bool _clockDirection = true;
  Ref<AudioSource> _audio;

  TapInteractionDetector* _detector = nullptr;
  SafetyMode _currentSafetyMode = SafetyMode::Lock;
};
