/*
 * Finds the object's rectangle on first need and keeps it.
 */
#include "engine/ui/ui_element.h"

#include "engine/errors.h"

RectTransform& UiElement::GetRect() const {
  if (!_rect) _rect = GetComponent<RectTransform>();
  if (!_rect) throw ContentError("the object needs a RectTransform");
  return *_rect;
}
