/*
 * Keeps the enabled canvases sorted by order and fits a canvas to the screen when it is enabled.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/screen.h"
#include "engine/shared.h"

namespace {
struct Canvases : std::vector<Canvas*> {};
}  // namespace

const std::vector<Canvas*>& Canvas::All() { return Shared<Canvases>(); }

float Canvas::ScaleFactor() const {
  const Vec2 fit = Screen::Size() / _referenceSize;
  // On a 2400 by 1080 screen, the default reference size fits 1.25 and 1 times. The scale is 1,
  // and the canvas becomes 2400 units wide.
  return std::min(fit.x, fit.y);
}

void Canvas::FitToScreen() {
  const Vec3 scale(ScaleFactor(), ScaleFactor(), 1);
  if (GetTransform().LocalScale() != scale) GetTransform().SetLocalScale(scale);
  GetRect().SetAnchoredPosition(Screen::Size() / 2.f);
  GetRect().SetSizeDelta(Screen::Size() / scale.x);
}

void Canvas::Describe(Fields& fields) {
  fields.Add("order", _order);
  fields.Add("referenceSize", _referenceSize);
}

void Canvas::OnEnable() {
  Canvases& all = Shared<Canvases>();
  const auto above = [this](const Canvas* other) { return other->_order > _order; };
  // Goes in before the first canvas of a higher order, so equal orders stay in the order they were
  // enabled.
  all.insert(std::find_if(all.begin(), all.end(), above), this);
  FitToScreen();
}

void Canvas::OnDisable() { std::erase(Shared<Canvases>(), this); }
