/*
 * Runs one pulse as two fades of the chromatic aberration, a quick rise and a slower fall.
 * Pulse(0.5) climbs from 0 to 0.5 in 0.2 seconds and returns to 0 in 0.7.
 */
#include "weapons/effects/special_effects_manager.h"

#include "engine/assets/fields.h"
#include "foundation/assets/curve_transitions.h"
#include "foundation/routines/simple_coroutine.h"

namespace {

constexpr float kRiseSeconds = 0.2f;
constexpr float kFallSeconds = 0.7f;

}  // namespace

void SpecialEffectsManager::Describe(Fields& fields) {
  Singleton::Describe(fields);
  fields.Add("_volume", _volume);
}

Routine SpecialEffectsManager::Pulse(float power) {
  co_await Fade(0, power, kRiseSeconds);
  co_await Fade(power, 0, kFallSeconds);
}

Routine SpecialEffectsManager::Fade(float from, float to, float seconds) {
  // The ends are captured by value because the returned routine outlives this call.
  return SimpleCoroutine::MoveTowardsEnumerator(
      CurveTransitions::Default()[CurveTransition::EaseIn],
      [this, from, to](float share) { _volume->SetChromaticAberration(Lerp(from, to, share)); }, {},
      seconds);
}
