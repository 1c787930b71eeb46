/*
 * Keeps an on or off state, flipped by clicks, and shows the object that belongs to it.
 */
#include "engine/ui/toggle.h"

#include "engine/assets/fields.h"

void Toggle::SetIsOn(bool on) {
  if (on == std::exchange(_isOn, on)) return;
  // Comes before the announcements, so listeners find the objects already switched.
  ShowState();
  _onChanged.Invoke();
  ValueChanged.Raise(on);
}

void Toggle::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("isOn", _isOn);
  fields.Add("whenOn", _whenOn);
  fields.Add("whenOff", _whenOff);
  fields.Add("onChanged", _onChanged);
}

void Toggle::ShowState() {
  if (_whenOn) _whenOn->SetActive(_isOn);
  if (_whenOff) _whenOff->SetActive(!_isOn);
}
