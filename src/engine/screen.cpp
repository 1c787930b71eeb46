/*
 * Keeps the surface's size and safe area as shared state of the run.
 */
#include "engine/screen.h"

#include "engine/shared.h"

namespace {

struct Surface {
  Vec2Int size{1920, 1080};
  Rect safeArea{Vec2(0), Vec2(size)};
};

}  // namespace

int Screen::Width() { return Shared<Surface>().size.x; }
int Screen::Height() { return Shared<Surface>().size.y; }
Vec2 Screen::Size() { return Vec2(Shared<Surface>().size); }
Rect Screen::SafeArea() { return Shared<Surface>().safeArea; }

void Screen::Resize(int width, int height) {
  // Leaving out `safeArea` lets its initializer cover the new size. A size of 0 by 0 becomes 1 by
  // 1.
  Shared<Surface>() = {glm::max(Vec2Int(width, height), 1)};
}

void Screen::SetSafeArea(Rect area) { Shared<Surface>().safeArea = area; }
