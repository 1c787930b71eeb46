#pragma once

#include "engine/ui/rect_transform.h"

class Overlay;

/// A component of the interface, which works within its object's rectangle.
class UiElement : public Component {
 public:
  RectTransform& GetRect() const;

  /// Adds the element's pictures, in its object's space. `tint` comes down from the objects above;
  /// a change to it reaches the later elements of this object and all below it.
  virtual void Paint(Overlay& /*overlay*/, Color& /*tint*/) {}

 protected:
  void Validate() override { GetRect(); }

 private:
  mutable Ref<RectTransform> _rect;
};
