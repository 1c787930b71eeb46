/*
 * Subscribes to each listed emitter while enabled, and on an event looks up the emitter's object
 * in the list to find the target position to take.
 */
#include "foundation/helpers/positioner_depend_object.h"

#include "engine/assets/fields.h"

void PositionerDependObject::EventEmitterGoAndTargetTransform::Describe(Fields& fields) {
  fields.Add("eventEmitter", eventEmitter);
  fields.Add("targetTransform", targetTransform);
}

void PositionerDependObject::Describe(Fields& fields) {
  fields.Add("eventEmitterGoAndTargets", eventEmitterGoAndTargets);
}

void PositionerDependObject::OnEnable() {
  for (const auto& entry : eventEmitterGoAndTargets) {
    entry.eventEmitter->OnEnableEvent.Add(this, &PositionerDependObject::MoveFor);
  }
  // Emitters switched on before the subscription raise no new event, so the first active one in
  // list order decides the starting place.
  for (const auto& entry : eventEmitterGoAndTargets) {
    GameObject& emitter = entry.eventEmitter->GetGameObject();
    if (emitter.ActiveInHierarchy()) return MoveFor(emitter);
  }
}

void PositionerDependObject::OnDisable() {
  for (const auto& entry : eventEmitterGoAndTargets) {
    // An emitter may be gone by now.
    if (entry.eventEmitter) entry.eventEmitter->OnEnableEvent.Remove(this);
  }
}

void PositionerDependObject::MoveFor(GameObject& emitter) {
  for (const auto& entry : eventEmitterGoAndTargets) {
    if (entry.eventEmitter && &entry.eventEmitter->GetGameObject() == &emitter) {
      return GetTransform().SetPosition(entry.targetTransform->Position());
    }
  }
}
