/*
 * Routes each finger's touches to the area it came down on. `DispatchInput` first notes which
 * fingers are over the interface, then begins a press for a new touch or continues the one with
 * its finger id. Presses last across frames, so moves and the release still go to the first area
 * after the finger has left it; `fingersOver` is rebuilt on each dispatch.
 */
#include "engine/ui/ui_input.h"

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/tell.h"
#include "engine/shared.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_area.h"

namespace {

/// A finger and the area it came down on.
struct Press {
  int fingerId;
  Ref<TouchArea> area;
};

struct UiTouches {
  std::vector<int> fingersOver;
  std::vector<Press> presses;
};

TouchArea* FrontmostIn(const Transform& node, Vec2 point) {
  if (!node.GetGameObject().ActiveInHierarchy()) return nullptr;
  // Runs against the paint order, last child first and the node itself last, so what is painted in
  // front wins.
  for (size_t i = node.ChildCount(); i-- > 0;) {
    if (TouchArea* area = FrontmostIn(node.Child(i), point)) return area;
  }
  auto* area = node.GetComponent<TouchArea>();
  return area && area->Enabled() && area->Contains(point) ? area : nullptr;
}

void Begin(const Touch& touch, std::vector<Press>& presses) {
  TouchArea* area = Ui::AreaAt(touch.position);
  const auto holdsArea = [area](const Press& press) { return press.area == area; };
  // An area follows one finger at a time. A second finger on it gets no press, so `Continue`
  // ignores the rest of that touch.
  if (!area || std::any_of(presses.begin(), presses.end(), holdsArea)) return;
  presses.push_back({touch.fingerId, area});
  Tell(&area->GetGameObject(), &IPointerHandler::OnPointerDown, touch.position);
}

void Continue(const Touch& touch, std::vector<Press>& presses) {
  const auto press = std::find_if(presses.begin(), presses.end(),
                                  [&](const Press& p) { return p.fingerId == touch.fingerId; });
  if (press == presses.end()) return;
  // Copied out before any handler runs, since `press` is no longer valid after the erase below.
  const Ref<TouchArea> area = press->area;
  const Ref<GameObject> object = area ? &area->GetGameObject() : nullptr;
  if (touch.phase == TouchPhase::Moved)
    Tell(object, &IPointerHandler::OnPointerMove, touch.position);
  if (!touch.IsOver()) return;
  presses.erase(press);
  // Decided before `OnPointerUp`, whose handlers may hide or move the area. A touch that is over
  // in a phase other than `Ended` is released without a click.
  const bool clicked = touch.phase == TouchPhase::Ended && Ui::AreaAt(touch.position) == area;
  Tell(object, &IPointerHandler::OnPointerUp);
  if (clicked) Tell(object, &IPointerHandler::OnPointerClick);
}

}  // namespace

bool Ui::IsPointerOver(int fingerId) {
  const std::vector<int>& over = Shared<UiTouches>().fingersOver;
  return std::find(over.begin(), over.end(), fingerId) != over.end();
}

bool Ui::IsPointerOver() { return IsPointerOver(Input::Raw().pointer.fingerId); }

TouchArea* Ui::AreaAt(Vec2 screenPoint) {
  const std::vector<Canvas*>& canvases = Canvas::All();
  for (size_t i = canvases.size(); i-- > 0;) {
    if (TouchArea* area = FrontmostIn(canvases[i]->GetTransform(), screenPoint)) return area;
  }
  return nullptr;
}

void Ui::DispatchInput() {
  UiTouches& state = Shared<UiTouches>();
  state.fingersOver.clear();
  for (const Touch& touch : Input::Raw().touches) {
    if (AreaAt(touch.position)) state.fingersOver.push_back(touch.fingerId);
  }
  for (const Touch& touch : Input::Raw().touches) {
    touch.phase == TouchPhase::Began ? Begin(touch, state.presses) : Continue(touch, state.presses);
  }
}
