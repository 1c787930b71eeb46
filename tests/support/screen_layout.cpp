#include "support/screen_layout.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen.h"
#include "engine/ui/ui_element.h"

namespace {

bool Overlap(Rect a, Rect b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

std::vector<Rect> ScreenLayout::PiecesOf(GameObject& object) {
  std::vector<Rect> pieces;
  for (SpriteRenderer* piece : object.GetComponentsInChildren<SpriteRenderer>()) {
    if (!piece->GetSprite() || !piece->Enabled()) continue;
    const auto onScreen = [&](Vec2 corner) {
      return Vec2(Camera::Main()->WorldToScreenPoint(
          piece->GetTransform().TransformPoint(Vec3(corner, 0))));
    };
    const Vec2 a = onScreen(piece->GetSprite()->Bounds().min);
    const Vec2 b = onScreen(piece->GetSprite()->Bounds().max);
    pieces.push_back({glm::min(a, b), glm::max(a, b)});
  }
  return pieces;
}

ScreenLayout::ScreenLayout() {
  const Vec2 size = Screen::Size();
  const Vec2 banner = Vec2(768, 120) * std::min(size.x / 1920, size.y / 1080);
  _taken["banner"] = Rect::Around({size.x / 2, size.y - banner.y / 2}, banner);
}

void ScreenLayout::ExpectFree(const std::string& name, Rect rect) const {
  const Rect screen{Vec2(-1), Vec2(Screen::Size()) + Vec2(1)};
  EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << name << " is cut off";
  for (const auto& [other, area] : _taken) {
    EXPECT_FALSE(Overlap(rect, area)) << name << " overlaps " << other;
  }
}

void ScreenLayout::Take(const GameObject& control) {
  const Rect rect = control.GetComponent<RectTransform>()->ScreenRect();
  ExpectFree(control.Name(), rect);
  _taken[control.Name()] = rect;
}
