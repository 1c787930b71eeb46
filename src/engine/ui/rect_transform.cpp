/*
 * Turns each rectangle's anchor, position, size and pivot into its object's local position. Sizes
 * are not stored when they stretch: `Size`, `LocalRect` and `AnchorRect` call one another up the
 * tree until an unstretched size or a missing parent ends the climb. A place depends on the
 * parent's size but not on the parent's position, so `LayOutAll` may visit the enabled rectangles
 * in whatever order the set gives. The setters place at once, without waiting for that pass.
 */
#include "engine/ui/rect_transform.h"

#include "engine/assets/fields.h"
#include "engine/scene/enabled_set.h"
#include "engine/screen.h"

namespace {

/// The anchor's corners as shares of the parent.
Rect Shares(Anchor anchor) {
  // clang-format off
  switch (anchor) {
    case Anchor::Center:        return {{.5, .5}, {.5, .5}};
    case Anchor::Left:          return {{0, .5},  {0, .5}};
    case Anchor::Right:         return {{1, .5},  {1, .5}};
    case Anchor::Top:           return {{.5, 1},  {.5, 1}};
    case Anchor::Bottom:        return {{.5, 0},  {.5, 0}};
    case Anchor::TopLeft:       return {{0, 1},   {0, 1}};
    case Anchor::TopRight:      return {{1, 1},   {1, 1}};
    case Anchor::BottomLeft:    return {{0, 0},   {0, 0}};
    case Anchor::BottomRight:   return {{1, 0},   {1, 0}};
    case Anchor::Stretch:       return {{0, 0},   {1, 1}};
    case Anchor::StretchLeft:   return {{0, 0},   {0, 1}};
    case Anchor::StretchRight:  return {{1, 0},   {1, 1}};
    case Anchor::StretchTop:    return {{0, 1},   {1, 1}};
    case Anchor::StretchBottom: return {{0, 0},   {1, 0}};
    // The shares depend on the screen: if 1000 by 2000 pixels have a safe area from (0, 100) to
    // (1000, 1900), they are (0, .05) and (1, .95).
    case Anchor::SafeArea:      break;
  }
  // clang-format on
  return {Screen::SafeArea().min / Screen::Size(), Screen::SafeArea().max / Screen::Size()};
}

}  // namespace

void RectTransform::LayOutAll() {
  EnabledSet<RectTransform>::ForEach([](RectTransform& rect) { rect.Place(); });
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  _position = position;
  Place();
}

void RectTransform::SetSizeDelta(Vec2 size) {
  // Anchors below are shares of this size, so the tree is placed again, but only if the size
  // really changed.
  if (size != std::exchange(_size, size)) PlaceTree();
}

Vec2 RectTransform::Size() const {
  // Relies on the order of `Anchor`: `Stretch` and all after it span the parent. `StretchTop`
  // under a 300 by 200 parent with `_size` (-20, 40) gives 280 by 40.
  const bool stretches = _anchor >= Anchor::Stretch;
  return stretches ? AnchorRect().Size() + _size : _size;
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  return {-_pivot * size, (1.f - _pivot) * size};
}

Rect RectTransform::ScreenRect() const {
  const Rect local = LocalRect();
  return {GetTransform().TransformPoint({local.min, 0}),
          GetTransform().TransformPoint({local.max, 0})};
}

void RectTransform::Describe(Fields& fields) {
  fields.Add("anchor", _anchor);
  fields.Add("position", _position);
  fields.Add("size", _size);
  fields.Add("pivot", _pivot);
}

void RectTransform::OnEnable() {
  EnabledSet<RectTransform>::Add(*this);
  Place();
}

void RectTransform::OnDisable() { EnabledSet<RectTransform>::Remove(*this); }

const RectTransform* RectTransform::ParentRect() const {
  const Transform* parent = GetTransform().Parent();
  if (!parent) return nullptr;
  // The kept parent holds only while it sits on the current parent object, so a move within the
  // tree leads to a new search.
  if (!_parent || &_parent->GetTransform() != parent)
    _parent = parent->GetComponent<RectTransform>();
  return _parent;
}

Rect RectTransform::AnchorRect() const {
  const RectTransform* parent = ParentRect();
  // Without a parent rectangle the anchor is the origin with no extent, which leaves `_size` and
  // `_position` to count alone.
  if (!parent) return {};
  const Rect area = parent->LocalRect();
  const Rect shares = Shares(_anchor);
  return {area.min + shares.min * area.Size(), area.min + shares.max * area.Size()};
}

void RectTransform::Place() {
  const Rect anchor = AnchorRect();
  // The pivot matters here only along a stretched axis. Under a centred 200 by 100 parent,
  // `TopRight` lies at (100, 50), and a position of (-10, -10) gives (90, 40).
  const Vec2 place = anchor.min + _pivot * anchor.Size() + _position;
  // Only a change of layout moves the object, so that other components may move it too.
  if (place == std::exchange(_placedAt, place)) return;
  GetTransform().SetLocalPosition({place, GetTransform().LocalPosition().z});
}

void RectTransform::PlaceTree() {
  GetGameObject().ForEachInTree(Inactive::Skip, [](GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) rect->Place();
  });
}
