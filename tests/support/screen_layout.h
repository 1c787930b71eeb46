#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene/game_object.h"

/// What has taken which part of the screen, beginning with the banner.
class ScreenLayout {
 public:
  /// The screens on which everything must fit.
  static constexpr Vec2Int kSizes[] = {{1920, 1080}, {2400, 1080}, {1024, 768}, {844, 390}};

  /// Where a rectangle in the space of `transform` lies on the screen.
  static Rect OnScreen(const Transform& transform, Rect local);
  /// Where each of the pictures under `object` lies on the screen.
  static std::vector<Rect> PiecesOf(GameObject& object);

  ScreenLayout();

  /// Fails the test unless `rect` is on the screen and clear of all that is taken.
  void ExpectFree(const std::string& name, Rect rect) const;
  /// Expects the control's rectangle to be free, and takes it.
  void Take(const GameObject& control);
  /// Takes it unchecked, for a tray that runs off the screen by design.
  void Reserve(const GameObject& control);

 private:
  std::multimap<std::string, Rect> _taken;
};
