#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

/// Silent until the first touch, before which a browser would hoard the sounds and then play them
/// all at once.
class WebAudio : public AudioDevice {
 public:
  /// To be called while the browser handles a touch.
  void Unlock();

  void Start(VoiceId id, const AudioClip& clip, const VoiceSettings& settings) override;
  void Adjust(VoiceId id, const VoiceSettings& settings) override { _output->Adjust(id, settings); }
  void Stop(VoiceId id) override { _output->Stop(id); }
  void SetPaused(bool paused) override { _output->SetPaused(paused); }
  void Advance(float seconds) override { _output->Advance(seconds); }

 private:
  std::unique_ptr<AudioDevice> _output = std::make_unique<SilentAudioDevice>();
  bool _unlocked = false;
};
