#pragma once

#include <any>

#include "engine/scene/event.h"
#include "engine/ui/touch_area.h"
#include "foundation/bases/mono_behaviour.h"

namespace Game::UI {

/// One tab of a `TabGroup`. It hears the taps of a control on its own object.
class Tab : public MonoBehaviour, public IPointerHandler {
 public:
  Event<Tab&> Clicked;

  void OnPointerClick() override { Clicked.Raise(*this); }

  virtual bool Selected() const = 0;
  virtual void SetSelected(bool selected) = 0;
  virtual std::any ModelObject() const = 0;
  virtual void SetModelObject(const std::any& model) = 0;
};

/// A tab that stands for a `T`; any other model throws.
template <class T>
class TabOf : public Tab {
 public:
  virtual const T& Model() const = 0;
  virtual void SetModel(const T& model) = 0;

  std::any ModelObject() const override { return Model(); }
  void SetModelObject(const std::any& model) override { SetModel(std::any_cast<const T&>(model)); }
};

}  // namespace Game::UI
