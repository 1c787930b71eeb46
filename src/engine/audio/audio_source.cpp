/*
 * Lets a game object play sounds through the shared mixer. The main sound's id and pitch factor
 * are remembered, so that it can be restarted or changed; one-shots are known to the mixer only by
 * their owner, which is how `Stop` and `IsPlaying` reach them too.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/actions.h"
#include "engine/shared.h"

namespace {

// At a pitch of 0 a sound would never end.
constexpr float kLowestPitch = 0.05f;

AudioMixer& Mixer() { return Shared<AudioMixer>(); }

}  // namespace

void AudioSource::PlayClipAtPoint(const Asset<AudioClip>& clip, Vec3, float volume) {
  // Has no owner, so no source's `Stop` ends it.
  if (clip) Mixer().Play({.clip = clip, .settings = {.volume = Clamp01(volume)}});
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  // The same factor as at the start, or the pitch would jump.
  Mixer().Adjust(_voice, Settings(_voicePitchFactor));
}

void AudioSource::PlayDelayed(float seconds) {
  // Comes before the checks: the old sound ends even if no new one may start.
  Mixer().Stop(_voice);
  if (!_clip || !CanSound()) return;
  _voicePitchFactor = Mixer().Vary(_pitchVariation);
  _voice = Mixer().Play({_clip, this, Settings(_voicePitchFactor), seconds});
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volumeScale) {
  if (!clip || !CanSound()) return;
  VoiceSettings settings = Settings(Mixer().Vary(_pitchVariation));
  // A volume of 0.8 at a scale of 2 is held to 1.
  settings.volume = Clamp01(settings.volume * volumeScale);
  settings.loop = false;
  Mixer().Play({clip, this, settings});
}

void AudioSource::Stop() { Mixer().StopAllOf(this); }

bool AudioSource::IsPlaying() const { return Mixer().IsAnyPlaying(this); }

void AudioSource::Describe(Fields& fields) {
  fields.Add("clip", _clip);
  fields.Add("volume", _volume);
  fields.Add("pitch", _pitch);
  fields.Add("pitchVariation", _pitchVariation);
  fields.Add("loop", _loop);
  fields.Add("playOnEnable", _playOnEnable);
  fields.Watch("isPlaying", [this] { return IsPlaying(); });
}

void AudioSource::DescribeActions(Actions& actions) {
  actions.Add("Play", [this] { Play(); });
  actions.Add("Stop", [this] { Stop(); });
}

void AudioSource::OnEnable() {
  if (_playOnEnable) Play();
}

// Not `IsActiveAndEnabled`: a sibling's enable hook may ask for a sound before this one's has run.
bool AudioSource::CanSound() const {
  return Enabled() && !IsDestroyed() && GetGameObject().ActiveInHierarchy();
}

VoiceSettings AudioSource::Settings(float pitchFactor) const {
  return {Clamp01(_volume), std::max(_pitch * pitchFactor, kLowestPitch), _loop};
}
