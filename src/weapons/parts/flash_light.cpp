/*
 * Wires a tap on the touch object to a toggle of the lamp. The light object's own active flag is
 * the only record of the state, so ActiveLight() cannot disagree with what is shown.
 */
#include "weapons/parts/flash_light.h"

#include "engine/assets/fields.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"

void FlashLight::SetActiveLight(bool on) {
  _button->SetActive(!on);
  _light->SetActive(on);
}

void FlashLight::Describe(Fields& fields) {
  SimpleIntractableGunPart::Describe(fields);
  fields.Add("_touchGo", _touchGo);
  fields.Add("_button", _button);
  fields.Add("_light", _light);
  fields.Add("_audioFx", _audioFx);
  fields.Watch("ActiveLight", [this] { return ActiveLight(); });
}

void FlashLight::Validate() {
  // `_audioFx` may stay unset, since RestartSound skips null.
  Require(_touchGo && _button && _light, "_touchGo, _button and _light must be set");
}

void FlashLight::OnFirstFrame() {
  AddTapDetector(*_touchGo, [this] {
    SetActiveLight(!ActiveLight());
    RestartSound(_audioFx);
  });
}
