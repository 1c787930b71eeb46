/*
 * Runs a blade of light as a state machine worked from the hilt. Input methods mostly change the
 * state and play sounds, while `OnFrame` moves the blade: Boosting grows it until full length
 * makes it Boosted, and Releasing shrinks it back to None. The charge is kept in the preferences
 * under one key, so sabers share it, and an empty charge forces a burning blade into Releasing.
 * The length is read from the first light but written to all of them, which keeps the blades in
 * step.
 */
#include "weapons/saber/saber.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/game_time.h"
#include "engine/preferences/preferences.h"
#include "engine/random.h"
#include "interaction/detectors/pointer_interaction_detector.h"
#include "interaction/detectors/tap_interaction_detector.h"
#include "weapons/effects/special_effects_manager.h"
#include "weapons/require.h"

namespace {

constexpr const char* kChargeKey = "RECHARGE";
constexpr float kSpentCharge = 0.1f;
constexpr float kPulsePower = 0.5f;

}  // namespace

float Saber::Charge() { return Clamp01(Preferences::GetFloat(kChargeKey, 1)); }
void Saber::SetCharge(float value) { Preferences::SetFloat(kChargeKey, value); }
// This limit only stops a blade from being started; one already burning goes on until `Drain`
// finds the charge at 0.
bool Saber::IsSpent() { return Charge() <= kSpentCharge; }

void Saber::SetNormalized(float value) {
  for (SaberLight* light : _lights) light->SetNormalized(value);
}

// A blade that was left burning goes out, or it would drain the charge on a menu tile.
void Saber::SetPreviewMode(bool preview) {
  SimpleWeapon::SetPreviewMode(preview);
  _state = State::None;
  SetNormalized(0);
  // Comes after `SetNormalized(0)`, which also sets the shown length and would hide the previewed
  // blade if it ran last.
  for (SaberLight* light : _lights) light->SetPreview(preview);
}

// A press on a shrinking blade goes to `StartBoost`, so it grows again from the length it has
// left.
void Saber::Press() { _state == State::Boosted ? RemoveBoost() : StartBoost(); }

void Saber::StartBoost() {
  if (IsSpent()) return;
  _state = State::Boosting;
  _activateSound->IsPlaying() ? _activateSound->Stop() : _activateSound->Play();
}

void Saber::ReleaseBoost() {
  // Letting go of the hilt matters only during growth. A blade that has reached full length stays
  // lit when the pointer goes up.
  if (_state != State::Boosting) return;
  SkinBuildAllowed.Raise(false);
  _state = State::Releasing;
}

void Saber::RemoveBoost() {
  if (_state != State::Boosted) return;
  _state = State::Releasing;
  if (_deActivateSound->IsPlaying()) return _deActivateSound->Stop();
  SkinBuildAllowed.Raise(false);
  _deActivateSound->Play();
}

void Saber::Shoot() {
  if (_state != State::Boosted || _anim->IsPlaying()) return;
  _anim->Play(_fireClip[Random::Range(0, static_cast<int>(_fireClip.size()))]);
  _onFireSound->Play();
}

void Saber::ReCharge() {
  if (Normalized() <= 0) SetCharge(1);
}

void Saber::UpdateColorForSaber() {
  for (SaberLight* light : _lights) light->OnColorChange();
}

void Saber::Describe(Fields& fields) {
  SimpleWeapon::Describe(fields);
  fields.Add("_handle", _handle);
  fields.Add("_swordGO", _swordGO);
  fields.Add("_lights", _lights);
  fields.Add("_fireClip", _fireClip);
  fields.Add("_anim", _anim);
  fields.Add("_boostRate", _boostRate);
  fields.Add("_releaseRate", _releaseRate);
  fields.Add("_disChargeRate", _disChargeRate);
  fields.Add("_activateSound", _activateSound);
  fields.Add("_deActivateSound", _deActivateSound);
  fields.Add("_loop_sound", _loop_sound);
  fields.Add("_onFireSound", _onFireSound);
  fields.Add("_particleFxOnActivate", _particleFxOnActivate);
  fields.Watch("CurrentState", _state);
  fields.Watch("Normalized", [this] { return Normalized(); });
  fields.Watch("Charge", Charge);
}

void Saber::Validate() {
  Require(_handle && _swordGO && _anim, "_handle, _swordGO and _anim must be set");
  Require(_activateSound && _deActivateSound && _loop_sound && _onFireSound,
          "all four sounds must be set");
  Require(!_lights.empty(), "a saber needs a blade");
  Require(Builder() != nullptr, "a saber needs a builder, for its colour");
  // A blade with no growth would stay in Boosting and never reach the length that makes it
  // Boosted.
  Require(_boostRate > 0, "_boostRate",
          fmt::format("must be above 0, not {}, for the blade to grow", _boostRate));
  Require(_releaseRate > 0, "_releaseRate",
          fmt::format("must be above 0, not {}, for the blade to shrink", _releaseRate));
  Require(!_fireClip.empty(), "a saber needs a swing");
  // `Shoot` refuses while a clip is playing, so a looping swing would block the ones after it.
  for (const auto& clip : _fireClip) Require(clip && !clip->Loops(), "a swing must end");
}

void Saber::OnEnable() {
  SimpleWeapon::OnEnable();
  // Starts an enabled saber from state None, with the blade shown or hidden to suit the current
  // mode.
  SetPreviewMode(PreviewMode());
}

void Saber::OnFirstFrame() {
  auto& hilt = AddDetector<PointerInteractionDetector>(_handle);
  hilt.DetectPointerDown.Add(this, &Saber::Press);
  hilt.DetectPointerUp.Add(this, &Saber::ReleaseBoost);
  AddDetector<TapInteractionDetector>(_swordGO).DetectTap.Add(this, &Saber::Shoot);

  Builder()->SkinUpdated().Add(this, &Saber::UpdateColorForSaber);
  // The saved skin is on already.
  UpdateColorForSaber();
}

void Saber::OnFrame() {
  if (_state == State::Boosting) Grow();
  if (_state == State::Releasing) Shrink();
  // Follows the growing and shrinking, so the charge is paid for this frame's length. If it runs
  // out here, the blade starts to shrink in the next frame.
  Drain();
  Normalized() >= 1 ? Hum() : Quieten();
}

void Saber::Grow() {
  // At the default 0.5 per second a full blade takes 2 seconds. The cap makes the length land
  // exactly on 1, the value that `OnFrame` tests for the hum.
  SetNormalized(std::min(1.f, Normalized() + _boostRate * Time::Delta()));
  if (Normalized() < 1) return;
  _state = State::Boosted;
  SpecialEffectsManager::Instance()->ChromaticEffect(kPulsePower);
  for (ParticleSystem* effect : _particleFxOnActivate) {
    effect->GetGameObject().SetActive(true);
    effect->Play();
  }
}

void Saber::Shrink() {
  SetNormalized(std::max(0.f, Normalized() - _releaseRate * Time::Delta()));
  if (Normalized() <= 0) _state = State::None;
}

void Saber::Drain() {
  // Tests the length and not the state, so a shrinking blade still burns charge. At the default
  // 0.1 per second, a full charge lasts 10 seconds.
  if (Normalized() > 0) SetCharge(std::max(0.f, Charge() - _disChargeRate * Time::Delta()));
  const bool burning = _state == State::Boosting || _state == State::Boosted;
  if (burning && Charge() <= 0) _state = State::Releasing;
}

void Saber::Hum() {
  // Besides keeping the sound from restarting each frame, this return limits the event to the
  // moments when the hum starts.
  if (_loop_sound->IsPlaying()) return;
  _loop_sound->SetLoop(true);
  _loop_sound->Play();
  SkinBuildAllowed.Raise(true);
}

void Saber::Quieten() {
  // Ending the loop without stopping the source lets the hum play out to the end of its clip.
  _loop_sound->SetLoop(false);
  for (ParticleSystem* effect : _particleFxOnActivate) effect->GetGameObject().SetActive(false);
}
