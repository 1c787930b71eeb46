/*
 * Works out where things lie on the screen and fails the test where a control is cut off or
 * overlaps an area already taken. The constructor takes the banner's area, and Take and Reserve
 * add to the same map.
 */
#include "support/screen_layout.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen.h"
#include "engine/ui/ui_element.h"

namespace {

bool Overlap(Rect a, Rect b) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

Rect ScreenLayout::OnScreen(const Transform& transform, Rect local) {
  const auto project = [&](Vec2 corner) {
    return Vec2(Camera::Main()->WorldToScreenPoint(transform.TransformPoint(Vec3(corner, 0))));
  };
  const Vec2 a = project(local.min);
  const Vec2 b = project(local.max);
  // A turned or mirrored transform can swap the corners, so they are sorted again into min and
  // max.
  return {glm::min(a, b), glm::max(a, b)};
}

std::vector<Rect> ScreenLayout::PiecesOf(GameObject& object) {
  std::vector<Rect> pieces;
  for (SpriteRenderer* piece : object.GetComponentsInChildren<SpriteRenderer>()) {
    if (!piece->GetSprite() || !piece->Enabled()) continue;
    pieces.push_back(OnScreen(piece->GetTransform(), piece->GetSprite()->Bounds()));
  }
  return pieces;
}

ScreenLayout::ScreenLayout() {
  const Vec2 size = Screen::Size();
  // The smaller ratio sets the scale: at 1024x768 it is 0.533, not 0.711, and the banner measures
  // about 410 by 68.
  const Vec2 banner = Vec2(768, 128) * std::min(size.x / 1920, size.y / 1080);
  _taken.emplace("banner", Rect::Around({size.x / 2, size.y - banner.y / 2}, banner));
}

void ScreenLayout::ExpectFree(const std::string& name, Rect rect) const {
  // One pixel of slack on each side absorbs rounding.
  const Rect screen{Vec2(-1), Vec2(Screen::Size()) + Vec2(1)};
  EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << name << " is cut off";
  for (const auto& [other, area] : _taken) {
    EXPECT_FALSE(Overlap(rect, area)) << name << " overlaps " << other;
  }
}

void ScreenLayout::Take(const GameObject& control) {
  // The check must precede Reserve, or the control would overlap itself.
  ExpectFree(control.Name(), control.GetComponent<RectTransform>()->ScreenRect());
  Reserve(control);
}

void ScreenLayout::Reserve(const GameObject& control) {
  _taken.emplace(control.Name(), control.GetComponent<RectTransform>()->ScreenRect());
}
