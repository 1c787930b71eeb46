#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

/// Lines up its active children, which hang on its centre: left to right, in rows from the top.
class StackLayout : public UiElement {
 public:
  static void ArrangeAll();

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Arrange();
  void CollectChildren();
  Vec2 RowSize(size_t first, size_t end) const;

  /// Children to a row: 1 makes a column, 0 a single row.
  int _columns = 0;
  Vec2 _spacing;
  /// Where the children gather: (0, 0) is the bottom left, (1, 1) the top right.
  Vec2 _alignment{0.5f};
  std::vector<RectTransform*> _children;
};
