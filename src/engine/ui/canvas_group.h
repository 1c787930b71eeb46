#pragma once

#include "engine/assets/fields.h"
#include "engine/ui/ui_element.h"

/// Fades all that stands on its object and below it.
class CanvasGroup : public UiElement {
 public:
  void Paint(Overlay&, Color& tint) override { tint.a *= Clamp01(_alpha); }

 protected:
  void Describe(Fields& fields) override { fields.Add("alpha", _alpha); }

 private:
  float _alpha = 1;
};
