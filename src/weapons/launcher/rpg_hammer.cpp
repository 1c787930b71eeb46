/*
 * Swings the hammer between two poses, one for each mode, by a tap or by a call from the launcher.
 * The mode changes on arrival, not at the start of the swing.
 */
#include "weapons/launcher/rpg_hammer.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"

void RPGHammer::SetMode(Mode mode, Callback onFinished) {
  // The sound depends on the state the hammer is leaving, so it has to be picked before the swing
  // changes the mode.
  RestartSound(IsArmed() ? _Hammer_attack : _HammerBack);
  const auto arrive = [this, mode, onFinished] {
    _currentMode = mode;
    Invoke(onFinished);
  };
  StartLastingRoutine(Swing(GetTransform(), RotationFor(mode), speed, arrive));
}

void RPGHammer::Describe(Fields& fields) {
  SimpleIntractableGunPart::Describe(fields);
  fields.Add("positionPoints", positionPoints);
  fields.Add("speed", speed);
  fields.Add("_touchableGO", _touchableGO);
  fields.Add("_Hammer_attack", _Hammer_attack);
  fields.Add("_HammerBack", _HammerBack);
  fields.Watch("CurrentMode", _currentMode);
}

void RPGHammer::Validate() {
  Require(_touchableGO, "_touchableGO must be set");
  // The mode changes only when the swing arrives, which takes a speed above 0.
  Require(speed > 0, "speed", fmt::format("must be above 0, not {}", speed));
  Require(positionPoints.size() == 2,
          fmt::format("positionPoints needs a pose for each mode, 2, and has {}",
                      positionPoints.size()));
}

void RPGHammer::OnFirstFrame() {
  // The starting pose is set directly, without a swing or a sound.
  GetTransform().SetLocalRotation(RotationFor(_currentMode));
  _detector = AddTapDetector(*_touchableGO, [this] { ToggleMode(); });
}

Quat RPGHammer::RotationFor(Mode mode) const {
  // The mode's number is the index, so the points must stand in the order of the modes.
  return LocalRotationLike(GetTransform(), *positionPoints[static_cast<size_t>(mode)]);
}
