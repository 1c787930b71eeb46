/*
 * Runs a grenade through one cycle: trigger, explosion, and the rise of a new one. Trigger starts
 * ProcessTrigger, which waits for the animation, explodes and hands over to ReCreate. The state
 * guards the cycle, since a tap or a shake counts in Ready and nowhere else. The content object is
 * hidden and shown again instead of being replaced, so its rest position has to outlast the cycle.
 */
#include "weapons/bomb/bomb.h"

#include "engine/assets/fields.h"
#include "engine/routines/waits.h"
#include "foundation/assets/curve_transitions.h"
#include "foundation/routines/simple_coroutine.h"
#include "interaction/detectors/tap_interaction_detector.h"
#include "weapons/effects/special_effects_manager.h"
#include "weapons/require.h"

namespace {

constexpr float kPulsePower = 1;
constexpr float kRespawnDelay = 2;
constexpr float kRiseDistance = 10;
constexpr float kRiseTime = 1;
constexpr float kDeploySoundDelay = 0.25f;

}  // namespace

void Bomb::Trigger() {
  if (CanTrigger()) _cycle = StartRoutine(ProcessTrigger());
}

void Bomb::Describe(Fields& fields) {
  SimpleWeapon::Describe(fields);
  fields.Add("_handle", _handle);
  fields.Add("_anim", _anim);
  fields.Add("_processClip", _processClip);
  fields.Add("_resetClip", _resetClip);
  fields.Add("_explodeParticles", _explodeParticles);
  fields.Add("delay", delay);
  fields.Add("_content", _content);
  fields.Add("_explosionSound", _explosionSound);
  fields.Add("_safetyPinSound", _safetyPinSound);
  fields.Add("_deployNewSound", _deployNewSound);
  fields.Add("_hint", _hint);
  fields.Watch("CurrentState", _state);
}

void Bomb::Validate() {
  Require(_handle && _anim, "_handle and _anim must be set");
  Require(_explosionSound && _safetyPinSound && _deployNewSound, "all three sounds must be set");
  // ReCreate waits for the animation to stop, so a looping clip would keep the bomb from becoming
  // ready again. The same holds for _processClip before the explosion.
  Require(_resetClip && !_resetClip->Loops(), "_resetClip must be a clip that ends");
  Require(!_processClip || !_processClip->Loops(), "_processClip must not loop");
  Require(_content && _explodeParticles &&
              !_explodeParticles->GetTransform().IsBelow(_content->GetTransform()),
          "_explodeParticles must lie outside _content, which the explosion hides");
}

// Hiding the bomb has cut its cycle short.
void Bomb::OnEnable() {
  SimpleWeapon::OnEnable();
  // Also covers the first enabling, when the state is Ready and no rest position has been recorded
  // yet.
  if (CanTrigger()) return;
  _cycle.Stop();
  ShowWhole(_restPosition);
  _state = State::Ready;
}

void Bomb::OnFirstFrame() {
  AddDetector<TapInteractionDetector>(_handle).DetectTap.Add(this, &Bomb::Trigger);
}

void Bomb::OnFrame() {
  if (_hint) _hint->SetActive(CanTrigger() && Interaction());
}

Routine Bomb::ProcessTrigger() {
  _state = State::WaitingToExplode;
  // Recorded before anything moves the content, for ReCreate and OnEnable to return to.
  _restPosition = _content->GetTransform().LocalPosition();
  _safetyPinSound->PlayDelayed(delay);
  if (_processClip) _anim->Play(_processClip);
  co_await Until([this] { return !_anim->IsPlaying(); });
  Explode();
  co_await Seconds(kRespawnDelay);
  _state = State::Exploded;
  co_await ReCreate();
}

void Bomb::Explode() {
  _state = State::Exploding;
  _explodeParticles->Play();
  _explosionSound->Play();
  _content->SetActive(false);
  SpecialEffectsManager::Instance()->ChromaticEffect(kPulsePower);
}

Routine Bomb::ReCreate() {
  _state = State::None;
  // Divided by the scale because the position is local: at a scale of 2 the drop is 5, which still
  // measures 10 outside the bomb.
  const Vec3 drop = kUp * (kRiseDistance / GetTransform().LocalScale().y);
  ShowWhole(_restPosition - drop);
  // The reset clip finishes while the content is still lowered, and the rise starts after it.
  co_await Until([this] { return !_anim->IsPlaying(); });

  _deployNewSound->PlayDelayed(kDeploySoundDelay);
  const auto rise = [this, drop](float share) {
    // A share of 0 is the full drop and 1 the rest position; at 0.25, three quarters of the drop
    // remain.
    _content->GetTransform().SetLocalPosition(_restPosition - drop * (1 - share));
  };
  co_await SimpleCoroutine::MoveTowardsEnumerator(
      CurveTransitions::Default()[CurveTransition::EaseOut], rise, {}, kRiseTime);
  _state = State::Ready;
}

void Bomb::ShowWhole(Vec3 localPosition) {
  _content->GetTransform().SetLocalPosition(localPosition);
  _content->SetActive(true);
  _anim->Play(_resetClip);
}
