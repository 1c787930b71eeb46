/*
 * Turns the text of a script, such as `Canvas/Play` or `640,360`, into objects and screen points.
 * A name goes through FindObjects to a list, FindObject narrows that to one object, and
 * ScreenPoint projects it; TargetPoint chains these and throws where a step gives nothing.
 * PointInReach and Touchables go the other way, from the objects in the scene to those a finger
 * could hit. Nothing is kept between calls, so each answer holds for the scene as it stands.
 */
#include "hosts/inspection/targets.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/ui_input.h"
#include "hosts/inspection/words.h"

namespace {

bool IsOnScreen(Vec2 point) { return Rect{Vec2(0), Screen::Size()}.Contains(point); }

bool IsTouchable(const GameObject& object) {
  return object.GetComponent<TouchArea>() || object.GetComponent<BoxCollider2D>() ||
         object.GetComponent<Collider>();
}

// A flat collider wins over a solid one. The centre may lie away from the object's own position,
// which serves only when there is neither.
Vec3 WorldCenter(const GameObject& object) {
  if (const auto* area = object.GetComponent<BoxCollider2D>()) return area->Center();
  if (const auto* solid = object.GetComponent<Collider>()) return solid->Center();
  return object.GetTransform().Position();
}

std::vector<GameObject*> AllEndingWith(std::string_view pathEnd) {
  std::vector<GameObject*> active;
  std::vector<GameObject*> inactive;
  for (GameObject* root : Scenes::Roots()) {
    root->ForEachInTree(Inactive::Include, [&](GameObject& object) {
      if (object.IsDestroyed() || !object.PathEndsWith(pathEnd)) return;
      (object.ActiveInHierarchy() ? active : inactive).push_back(&object);
    });
  }
  // The two are never mixed, so the first object tells whether all of them are active. FindObject
  // relies on that.
  return active.empty() ? inactive : active;
}

}  // namespace

std::vector<GameObject*> FindObjects(std::string_view pathEnd) {
  const size_t bracket = pathEnd.rfind('[');
  if (bracket == pathEnd.npos || !pathEnd.ends_with(']')) return AllEndingWith(pathEnd);
  // The text between the brackets: for `Enemy[2]`, bracket is 5 and the length 8, which leaves one
  // character, `2`. Empty brackets or a word in them throw.
  const double index = ParseAmount(pathEnd.substr(bracket + 1, pathEnd.size() - bracket - 2));
  const std::vector<GameObject*> all = AllEndingWith(pathEnd.substr(0, bracket));
  // Compared before the cast, as a double too large for size_t can't be converted. An index past
  // the end finds nothing and does not throw.
  if (index >= all.size()) return {};
  return {all[static_cast<size_t>(index)]};
}

GameObject* FindObject(std::string_view pathEnd) {
  const std::vector<GameObject*> found = FindObjects(pathEnd);
  if (found.size() < 2) return found.empty() ? nullptr : found.front();
  // Several that are all switched off are as good as none: waiting may still bring one on.
  if (!found.front()->ActiveInHierarchy()) return nullptr;
  throw std::runtime_error(fmt::format("\"{}\" fits {} objects, such as {} and {}", pathEnd,
                                       found.size(), found[0]->Path(), found[1]->Path()));
}

std::optional<Vec2> ScreenPoint(const GameObject& object) {
  if (const auto* rect = object.GetComponent<RectTransform>()) return rect->ScreenRect().Center();
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 point = camera->WorldToScreenPoint(WorldCenter(object));
  // A point behind a perspective camera still projects to a place on the screen, mirrored, so
  // depth has to rule it out.
  if (point.z <= 0 && !camera->Orthographic()) return std::nullopt;
  return Vec2(point);
}

Vec2 TargetPoint(std::string_view target) {
  // Coordinates are tried first. A path with a comma in it still works unless both sides of the
  // first comma are numbers.
  std::optional<Vec2> point = ToPair(target, ',');
  if (!point) {
    const GameObject* object = FindObject(target);
    if (!object || !object->ActiveInHierarchy()) {
      throw std::runtime_error(fmt::format("no active object is named \"{}\"", target));
    }
    point = ScreenPoint(*object);
  }
  if (!point || !IsOnScreen(*point)) {
    throw std::runtime_error(fmt::format("\"{}\" is not on the screen", target));
  }
  return *point;
}

std::optional<Vec2> PointInReach(const GameObject& object) {
  if (!object.ActiveInHierarchy()) return std::nullopt;
  const std::optional<Vec2> point = ScreenPoint(object);
  if (!point || !IsOnScreen(*point)) return std::nullopt;
  // An object with only a collider has no TouchArea, so it compares as null and is in reach just
  // where AreaAt finds no area either.
  return Ui::AreaAt(*point) == object.GetComponent<TouchArea>() ? point : std::nullopt;
}

std::vector<GameObject*> Touchables() {
  std::vector<GameObject*> found;
  for (GameObject* root : Scenes::Roots()) {
    root->ForEachInTree(Inactive::Skip, [&](GameObject& object) {
      if (IsTouchable(object) && PointInReach(object)) found.push_back(&object);
    });
  }
  return found;
}
