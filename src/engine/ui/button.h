#pragma once

#include "engine/scene/actions.h"
#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

/// A control that acts when tapped, or for as long as it is held.
class Button : public Selectable {
 public:
  /// Raised after the actions that content has bound.
  Event<> Clicked;

 protected:
  void Describe(Fields& fields) override;
  void OnPressedChanged(bool pressed) override { (pressed ? _onPress : _onRelease).Invoke(); }
  void OnClicked() override;

 private:
  BoundActions _onClick;
  BoundActions _onPress;
  /// Also called when a held button is hidden.
  BoundActions _onRelease;
};
