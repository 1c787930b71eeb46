#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

/// The top of a tree of interface objects. It covers the screen, scaled so that the reference size
/// just fits: on a screen of another shape it is wider or taller than that, never smaller.
class Canvas : public UiElement {
 public:
  /// The canvas has its size before the hooks of what stands on it ask.
  static constexpr int kExecutionOrder = -1000;

  /// The enabled canvases, back to front.
  static const std::vector<Canvas*>& All();

  /// Screen pixels to one canvas unit.
  float ScaleFactor() const;
  void FitToScreen();

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// A canvas lies over those of a lower order.
  int _order = 0;
  Vec2 _referenceSize{1920, 1080};
};
