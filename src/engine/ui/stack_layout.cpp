/*
 * Places children by two passes over the rows: the first adds up the height of the block, the
 * second walks down from its top and sets each child's anchored position. Sizes are only read, so
 * a row or block larger than the rectangle runs over its edges.
 */
#include "engine/ui/stack_layout.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/enabled_set.h"

void StackLayout::ArrangeAll() {
  EnabledSet<StackLayout>::ForEach([](StackLayout& layout) { layout.Arrange(); });
}

void StackLayout::Describe(Fields& fields) {
  fields.Add("columns", _columns);
  fields.Add("spacing", _spacing);
  fields.Add("alignment", _alignment);
}

void StackLayout::OnEnable() { EnabledSet<StackLayout>::Add(*this); }
void StackLayout::OnDisable() { EnabledSet<StackLayout>::Remove(*this); }

void StackLayout::Arrange() {
  CollectChildren();
  const size_t count = _children.size();
  // With no children this may be 0, but then neither loop is entered.
  const size_t columns = _columns > 0 ? static_cast<size_t>(_columns) : count;
  // Starts one gap short because each row adds one: heights 40 and 20 with spacing 10 give -10 +
  // 50 + 30 = 70.
  float height = -_spacing.y;
  for (size_t first = 0; first < count; first += columns) {
    height += RowSize(first, std::min(first + columns, count)).y + _spacing.y;
  }

  const Vec2 room = GetRect().Size();
  // Measured from the centre. In a room 200 high, a block of 70 starts at 35 when centred and at
  // 100, the top edge, when `_alignment.y` is 1.
  float top = (room.y - height) * (_alignment.y - 0.5f) + height / 2;
  for (size_t first = 0; first < count; first += columns) {
    const size_t end = std::min(first + columns, count);
    const Vec2 row = RowSize(first, end);
    float left = (room.x - row.x) * (_alignment.x - 0.5f) - row.x / 2;
    for (size_t i = first; i < end; ++i) {
      // The position is the middle of the child's slot, which suits a pivot at its centre.
      const float width = _children[i]->Size().x;
      _children[i]->SetAnchoredPosition({left + width / 2, top - row.y / 2});
      left += width + _spacing.x;
    }
    top -= row.y + _spacing.y;
  }
}

void StackLayout::CollectChildren() {
  _children.clear();
  for (size_t i = 0; i < GetTransform().ChildCount(); ++i) {
    auto* child = GetTransform().Child(i).GetComponent<RectTransform>();
    if (child && child->IsActiveAndEnabled()) _children.push_back(child);
  }
}

Vec2 StackLayout::RowSize(size_t first, size_t end) const {
  Vec2 row(-_spacing.x, 0);
  for (size_t i = first; i < end; ++i) {
    const Vec2 size = _children[i]->Size();
    row = {row.x + size.x + _spacing.x, std::max(row.y, size.y)};
  }
  return row;
}
