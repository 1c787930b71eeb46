/*
 * Maps the finger's x along the rectangle to a value, and the value back to the fill and knob.
 * They are set anew in `OnLateFrame`, so a change made without notice shows too.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/assets/fields.h"

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  // Compared after clamping: at 1 with ends 0 and 1, setting 1.5 announces nothing.
  if (_value == before) return;
  _onChanged.Invoke();
  ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  // NaN leaves the old value standing.
  if (!std::isnan(value)) _value = glm::clamp(value, _min, _max);
}

void Slider::OnPointerDown(Vec2 point) {
  Selectable::OnPointerDown(point);
  OnPointerMove(point);
}

void Slider::OnPointerMove(Vec2 point) {
  const Rect track = GetRect().ScreenRect();
  if (IsPressed()) SetNormalizedValue(InverseLerp(track.min.x, track.max.x, point.x));
}

void Slider::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("min", _min);
  fields.Add("max", _max);
  fields.Add("value", _value);
  fields.Add("fill", _fill);
  fields.Add("knob", _knob);
  fields.Add("onChanged", _onChanged);
}

void Slider::OnLateFrame() {
  const float reached = NormalizedValue() * GetRect().Size().x;
  if (_fill) _fill->SetSizeDelta({reached, _fill->SizeDelta().y});
  if (_knob) _knob->SetAnchoredPosition({reached, _knob->AnchoredPosition().y});
}
