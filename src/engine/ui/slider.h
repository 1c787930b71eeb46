#pragma once

#include "engine/scene/actions.h"
#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

/// A value between two ends that follows the finger along the width of its rectangle.
class Slider : public Selectable {
 public:
  Event<float> ValueChanged;

  float Value() const { return _value; }
  /// Held between the ends. A change is announced, whoever makes it.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
  void SetNormalizedValue(float share) { SetValue(Lerp(_min, _max, share)); }

  void OnPointerDown(Vec2 point) override;
  void OnPointerMove(Vec2 point) override;

 protected:
  void Describe(Fields& fields) override;
  void OnLateFrame() override;

 private:
  float _min = 0;
  float _max = 1;
  float _value = 0;
  /// Both hang on the left edge: the fill grows from there, the knob moves from there.
  Ref<RectTransform> _fill;
  Ref<RectTransform> _knob;
  BoundActions _onChanged;
};
