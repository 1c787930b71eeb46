/*
 * Logs an exception's message, led by the object's path and component type when a source is given.
 */
#include "engine/guarded.h"

#include "engine/log.h"
#include "engine/scene/game_object.h"

void LogException(const Component* source, const std::exception& error) {
  if (source) {
    Log::Error("{} ({}): {}", source->GetGameObject().Path(), source->TypeName(), error.what());
  } else {
    Log::Error("{}", error.what());
  }
}
