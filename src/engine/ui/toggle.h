#pragma once

#include "engine/scene/actions.h"
#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

/// A control that a tap switches on or off.
class Toggle : public Selectable {
 public:
  Event<bool> ValueChanged;

  bool IsOn() const { return _isOn; }
  /// A change is announced, whoever makes it.
  void SetIsOn(bool on);

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override { ShowState(); }
  void OnClicked() override { SetIsOn(!_isOn); }

 private:
  void ShowState();

  bool _isOn = false;
  Ref<GameObject> _whenOn;
  Ref<GameObject> _whenOff;
  BoundActions _onChanged;
};
