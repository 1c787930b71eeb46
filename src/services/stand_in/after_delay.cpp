/*
 * Runs delayed work as routines on one shared object that is kept across scene loads.
 */
#include "services/stand_in/after_delay.h"

#include "engine/routines/waits.h"
#include "engine/scene/game_object.h"

namespace {

/// The component on which all of the delays run.
struct DelayHost : Ref<Component> {
  DelayHost() : Ref(&GameObject::Create("StandInDelays").AddComponent<Component>()) {
    Get()->GetGameObject().KeepAcrossLoads();
  }
};

Routine RunAt(double time, Lifetime owner, Callback work) {
  // The deadline is absolute: 0.3 seconds asked for at 10.0 end at the first check from 10.3 on.
  // The owner is looked at only then.
  co_await Until([time] { return Time::UnscaledNow() >= time; });
  if (owner.IsAlive()) work();
}

}  // namespace

void AfterDelay(const Tracked* owner, float seconds, Callback work) {
  Shared<DelayHost>()->StartRoutine(
      RunAt(Time::UnscaledNow() + seconds, owner->GetLifetime(), std::move(work)));
}
