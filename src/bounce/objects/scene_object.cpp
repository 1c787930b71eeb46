/*
 * Plays the break effect as a separate copy, at the object's pose, before the object itself is
 * destroyed.
 */
#include "bounce/objects/scene_object.h"

#include "bounce/objects/effect.h"
#include "engine/assets/fields.h"

namespace Game::Bounce {

void SceneObject::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_breakEffect", _breakEffect);
}

void SceneObject::Burst() {
  PlayEffect(_breakEffect, GetTransform());
  Destroy(&GetGameObject());
}

}  // namespace Game::Bounce
