/*
 * Swings a selector lever between poses and changes the mode when it gets there. A tap runs
 * MoveToNextMode, which picks the target from the current mode and hands it to SetMode; the
 * swing's end stores the mode, raises SafetyModeChanged and then calls the caller back.
 */
#include "weapons/parts/safety_switch.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"

void SafetySwitch::SetMode(SafetyMode mode, Callback onFinished) {
  const auto arrive = [this, mode, onFinished] {
    // Stored before the callback, because MoveToNextMode's callback reads `_currentSafetyMode` to
    // learn where the lever arrived.
    SetCurrentSafetyMode(mode);
    Invoke(onFinished);
  };
  StartLastingRoutine(Swing(_switchGO->GetTransform(), LeverRotationFor(mode), speed, arrive));
}

void SafetySwitch::MoveToNextMode(std::function<void(SafetyMode)> onFinished) {
  RestartSound(_audio);
  // The current mode changes on arrival, so a second tap in mid-swing picks the same target again.
  SetMode(NextMode(), [this, onFinished] {
    if (!onFinished) return;
    if (_currentSafetyMode != SafetyMode::Continues) {
      _clockDirection = _currentSafetyMode == SafetyMode::Lock;
    }
    onFinished(_currentSafetyMode);
  });
}

void SafetySwitch::Describe(Fields& fields) {
  SimpleIntractableGunPart::Describe(fields);
  fields.Add("positionPoints", positionPoints);
  fields.Add("_switchType", _switchType);
  fields.Add("speed", speed);
  fields.Add("_touchableGO", _touchableGO);
  fields.Add("_switchGO", _switchGO);
  fields.Add("_defaultSafetyMode", _defaultSafetyMode);
  fields.Add("_clockDirection", _clockDirection);
  fields.Add("_audio", _audio);
  fields.Watch("CurrentSafetyMode", _currentSafetyMode);
}

void SafetySwitch::Validate() {
  Require(_touchableGO && _switchGO, "_touchableGO and _switchGO must be set");
  Require(speed > 0, "speed", fmt::format("must be above 0, not {}", speed));
  // `Lock` counts as a mode: a SingleAndContinues switch needs three poses, the others two.
  const size_t modes = _switchType == SwitchType::SingleAndContinues ? 3 : 2;
  Require(positionPoints.size() >= modes,
          fmt::format("positionPoints needs a pose for each mode of a {} switch, {}, and has {}",
                      EnumName(_switchType), modes, positionPoints.size()));
}

void SafetySwitch::OnFirstFrame() {
  SetCurrentSafetyMode(_defaultSafetyMode);
  // The starting pose is set at once, without a swing or sound.
  _switchGO->GetTransform().SetLocalRotation(LeverRotationFor(_defaultSafetyMode));
  _detector = AddTapDetector(*_touchableGO, [this] { MoveToNextMode(); });
}

SafetySwitch::SafetyMode SafetySwitch::NextMode() const {
  const SafetyMode mode = _currentSafetyMode;
  if (_switchType == SwitchType::Single) {
    return mode == SafetyMode::Single ? SafetyMode::Lock : SafetyMode::Single;
  }
  if (mode == SafetyMode::Lock) return SafetyMode::Continues;
  if (_switchType == SwitchType::Continues) {
    return mode == SafetyMode::Continues ? SafetyMode::Lock : SafetyMode::Single;
  }
  // With `_clockDirection` set, a three-mode lever goes Lock, Continues, Single, Lock. With it
  // clear, Continues leads straight back to Lock.
  return mode == SafetyMode::Continues && _clockDirection ? SafetyMode::Single : SafetyMode::Lock;
}

Quat SafetySwitch::LeverRotationFor(SafetyMode mode) const {
  const bool twoModes = _switchType != SwitchType::SingleAndContinues;
  // `Single` has the enum value 2, but a two-mode lever keeps its second pose at index 1.
  // `Continues` is 1 already and needs no mapping.
  const size_t index = twoModes && mode == SafetyMode::Single ? 1 : static_cast<size_t>(mode);
  if (index >= positionPoints.size() || !positionPoints[index]) {
    throw InvalidOperation("This Safety Mode Doesn't exist");
  }
  return LocalRotationLike(_switchGO->GetTransform(), *positionPoints[index]);
}

void SafetySwitch::SetCurrentSafetyMode(SafetyMode mode) {
  // Listeners hear of real changes only, and find the new mode already stored.
  if (std::exchange(_currentSafetyMode, mode) != mode) SafetyModeChanged.Raise(mode);
}
