#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/host.h"
#include "engine/random.h"

class AudioSource;

/// Keeps every sound on the game's clock, so that a run is the same with any device or none.
class AudioMixer {
 public:
  struct Sound {
    Asset<AudioClip> clip;
    const AudioSource* owner = nullptr;
    VoiceSettings settings;
    float delay = 0;
  };

  AudioMixer() = default;
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  VoiceId Play(const Sound& sound);
  void Adjust(VoiceId id, const VoiceSettings& settings);
  void Stop(VoiceId id);
  void StopAllOf(const AudioSource* owner);
  bool IsAnyPlaying(const AudioSource* owner) const;

  /// A random factor within `spread` of 1.
  float Vary(float spread) { return 1 + _random.Range(-spread, spread); }

  void SetPaused(bool paused) { _device.SetPaused(paused); }
  void Advance(float seconds);

 private:
  struct Voice : Sound {
    VoiceId id = 0;
    float secondsLeft = 0;
    bool started = false;
  };

  void Start(Voice& voice);
  template <class Predicate>
  void StopIf(Predicate predicate);

  AudioDevice& _device = Host::Current().Audio();
  std::vector<Voice> _voices;
  VoiceId _lastId = 0;
  RandomStream _random;
};
