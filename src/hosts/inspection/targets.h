#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

/// The objects whose path ends with `pathEnd`, in hierarchy order: the active ones or, when there
/// are none, the others. `PATH[2]` is only the third of them.
std::vector<GameObject*> FindObjects(std::string_view pathEnd);
/// Null when there is no such object; throws when there are several.
GameObject* FindObject(std::string_view pathEnd);

/// Where the centre of the object's rectangle or collider, else the object itself, shows on the
/// screen. Nothing when no camera sees it.
std::optional<Vec2> ScreenPoint(const GameObject& object);

/// Where to put a finger for `X,Y` or an object's path. Throws unless that is on the screen.
Vec2 TargetPoint(std::string_view target);

/// The object's screen point, if it is active and no other part of the interface covers it there.
std::optional<Vec2> PointInReach(const GameObject& object);

/// All in reach that answers to a finger.
std::vector<GameObject*> Touchables();
