/*
 * Blends the global time scale down to 0.3 on a press and back to 1 on the release. Both entry
 * points stop the running blend and start a new one from the scale reached so far, so a quick
 * release turns back midway without a jump.
 */
#include "weapons/effects/instant_slow.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/routines/waits.h"
#include "engine/scene/actions.h"

namespace {

constexpr float kSlowScale = 0.3f;
// About 2.35, so a blend takes roughly 0.43 seconds as counted by Time::Delta.
const float kBlendSpeed = 4 * std::sin(0.8f * glm::pi<float>());

}  // namespace

void InstantSlow::InstantDown() {
  isTouched = true;
  StopAllRoutines();
  StartRoutine(ChangeTimeScale(kSlowScale));
}

void InstantSlow::InstantUp() {
  // A release without a press is ignored at normal speed.
  if (Time::Scale() == 1 && !isTouched) return;
  hopping = false;
  isTouched = false;
  StopAllRoutines();
  StartRoutine(ChangeTimeScale(1));
}

void InstantSlow::Describe(Fields& fields) {
  fields.Add("SlowOn", SlowOn);
  fields.Add("SlowOff", SlowOff);
}

void InstantSlow::DescribeActions(Actions& actions) {
  actions.Add("InstantDown", [this] { InstantDown(); });
  actions.Add("InstantUp", [this] { InstantUp(); });
}

Routine InstantSlow::ChangeTimeScale(float target) {
  // Still true when a press cut off a running blend, since a stopped routine never reaches the
  // reset at its end.
  if (hopping) co_await NextFrame();
  AudioSource* sound = target == kSlowScale ? SlowOn : SlowOff;
  if (sound && !sound->IsPlaying()) sound->Play();
  hopping = true;
  for (float blend = 0; blend < 1;) {
    blend += Time::Delta() * kBlendSpeed;
    Time::SetScale(Lerp(Time::Scale(), target, blend));
    co_await NextFrame();
  }
  hopping = false;
}
