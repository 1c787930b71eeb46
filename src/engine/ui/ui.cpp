/*
 * Lays out and paints the canvases. `LayOut` keeps a fixed order: canvases take their size first,
 * stacks then position children by sizes, and rectangles are placed last.
 */
#include "engine/ui/ui.h"

#include "engine/render/overlay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stack_layout.h"

namespace {

// `tint` is a copy, so a change made here reaches the children but not the siblings.
void PaintTree(const Transform& node, Overlay& overlay, Color tint) {
  const GameObject& object = node.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  overlay.SetTransform(node.LocalToWorld());
  object.ForEachComponent<UiElement>([&](UiElement& element) {
    if (element.Enabled()) element.Paint(overlay, tint);
  });
  for (size_t i = 0; i < node.ChildCount(); ++i) PaintTree(node.Child(i), overlay, tint);
}

}  // namespace

void Ui::LayOut() {
  for (Canvas* canvas : Canvas::All()) {
    if (!canvas->IsDestroyed()) canvas->FitToScreen();
  }
  StackLayout::ArrangeAll();
  RectTransform::LayOutAll();
}

void Ui::Paint(Overlay& overlay) {
  for (const Canvas* canvas : Canvas::All()) PaintTree(canvas->GetTransform(), overlay, Color{});
}
