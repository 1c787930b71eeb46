/*
 * Runs each sound on its own countdown and passes starts, changes and stops on to the device,
 * which is never asked whether a sound is still playing. `Play` queues a voice and starts it at
 * once or, after a delay, from `Advance`, which also drops voices whose time is up.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/log.h"

template <class Predicate>
void AudioMixer::StopIf(Predicate predicate) {
  // The device comes first, while the ids are still at hand. It ignores those of voices that wait
  // out a delay.
  for (const Voice& voice : _voices) {
    if (predicate(voice)) _device.Stop(voice.id);
  }
  std::erase_if(_voices, predicate);
}

AudioMixer::~AudioMixer() {
  StopIf([](const Voice&) { return true; });
}

VoiceId AudioMixer::Play(const Sound& sound) {
  // Ids start at 1, so 0 never names a voice.
  _voices.push_back({sound, ++_lastId, sound.clip->Duration()});
  if (sound.delay <= 0) Start(_voices.back());
  return _lastId;
}

void AudioMixer::Adjust(VoiceId id, const VoiceSettings& settings) {
  for (Voice& voice : _voices) {
    if (voice.id != id || voice.settings == settings) continue;
    voice.settings = settings;
    _device.Adjust(id, settings);
  }
}

void AudioMixer::Stop(VoiceId id) {
  StopIf([id](const Voice& voice) { return voice.id == id; });
}

void AudioMixer::StopAllOf(const AudioSource* owner) {
  StopIf([owner](const Voice& voice) { return voice.owner == owner; });
}

bool AudioMixer::IsAnyPlaying(const AudioSource* owner) const {
  return std::any_of(_voices.begin(), _voices.end(),
                     [owner](const Voice& voice) { return voice.owner == owner; });
}

void AudioMixer::Advance(float seconds) {
  for (Voice& voice : _voices) {
    if (!voice.started) {
      voice.delay -= seconds;
      if (voice.delay <= 0) Start(voice);
      continue;
    }
    voice.secondsLeft -= seconds * voice.settings.pitch;
    if (voice.settings.loop && voice.secondsLeft <= 0) {
      const float duration = voice.clip->Duration();
      // Keeps the overshoot: a 2 s loop that has reached -0.5 goes on at 1.5.
      voice.secondsLeft = duration + std::fmod(voice.secondsLeft, duration);
    }
  }
  // The device, whose clock runs a little behind, lets these ring out.
  std::erase_if(_voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
  _device.Advance(seconds);
}

void AudioMixer::Start(Voice& voice) {
  // Set even if the device then fails, so the voice still runs out its time and is not tried again
  // each frame.
  voice.started = true;
  try {
    _device.Start(voice.id, *voice.clip, voice.settings);
  } catch (const std::exception& error) {
    Log::Error("Sound {}: {}", voice.clip->Name(), error.what());
  }
}
