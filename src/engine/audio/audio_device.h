#pragma once

#include <cstdint>

class AudioClip;

using VoiceId = std::uint64_t;

struct VoiceSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;

  bool operator==(const VoiceSettings&) const = default;
};

/// What makes sounds heard. A voice that does not loop ends by itself; unknown ids are ignored.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual void Start(VoiceId id, const AudioClip& clip, const VoiceSettings& settings) = 0;
  virtual void Adjust(VoiceId id, const VoiceSettings& settings) = 0;
  virtual void Stop(VoiceId id) = 0;
  virtual void SetPaused(bool paused) = 0;
  /// Called once a frame.
  virtual void Advance(float seconds) = 0;
};

/// For a machine without sound.
class SilentAudioDevice : public AudioDevice {
 public:
  void Start(VoiceId, const AudioClip&, const VoiceSettings&) override {}
  void Adjust(VoiceId, const VoiceSettings&) override {}
  void Stop(VoiceId) override {}
  void SetPaused(bool) override {}
  void Advance(float) override {}
};
