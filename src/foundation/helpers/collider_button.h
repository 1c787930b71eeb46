#pragma once

#include "engine/assets/fields.h"
#include "engine/physics/collider_presses.h"
#include "engine/scene/actions.h"
#include "engine/ui/ui_input.h"

/// A button in the world: a click on its 3D collider calls the bound actions.
class ColliderButton : public Component, public IPressable {
 public:
  bool Intractable() const { return _intractable; }
  void SetIntractable(bool intractable) { _intractable = intractable; }

  void OnClick() override {
    if (_intractable && !Ui::IsPointerOver()) onClick.Invoke();
  }

 protected:
  void Describe(Fields& fields) override {
    fields.Add("onClick", onClick);
    fields.Add("Intractable", _intractable);
  }

 private:
  BoundActions onClick;
  bool _intractable = true;
};
