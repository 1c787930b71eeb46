#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/game_object.h"

/// Announces when its object is switched on and off.
class VortaEventEmitter : public Component {
 public:
  Event<GameObject&> OnEnableEvent;
  Event<GameObject&> OnDisableEvent;

 protected:
  void OnEnable() override { OnEnableEvent.Raise(GetGameObject()); }
  void OnDisable() override { OnDisableEvent.Raise(GetGameObject()); }
};

/// Moves its object to the place that goes with whichever emitter was switched on last.
class PositionerDependObject : public Component {
 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct EventEmitterGoAndTargetTransform {
    Ref<VortaEventEmitter> eventEmitter;
    Ref<Transform> targetTransform;

    void Describe(Fields& fields);
  };

  void MoveFor(GameObject& emitter);

  std::vector<EventEmitterGoAndTargetTransform> eventEmitterGoAndTargets;
};
