#pragma once

#include "engine/ui/ui_element.h"

/// A tile of the carousel.
class IActivableTileUI {
 public:
  virtual ~IActivableTileUI() = default;
  virtual void SetActive(bool active) = 0;
};

/// A tile that is a rectangle of the interface.
class ActivableTileUI : public UiElement, public IActivableTileUI {
 public:
  virtual bool Active() const { return GetGameObject().ActiveSelf(); }
  void SetActive(bool active) override { GetGameObject().SetActive(active); }
};

/// A tile without a weapon, for the ends of the carousel.
class MoreAppsTile : public ActivableTileUI {};
