#pragma once

#include <map>
#include <memory>
#include <string>

#include <AL/alc.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/wave.h"

/// Counts the sounds that start and, once asked to record, mixes them as a sound card would.
class HeadlessAudio : public AudioDevice {
 public:
  /// How often the clip of that name has been started.
  int CountOf(const std::string& clip) const;

  /// Records the sounds that start from now on.
  void StartRecording();
  const Wave& Recording() const { return _recording; }

  void Start(VoiceId id, const AudioClip& clip, const VoiceSettings& settings) override;
  void Adjust(VoiceId id, const VoiceSettings& settings) override { _output->Adjust(id, settings); }
  void Stop(VoiceId id) override { _output->Stop(id); }
  void SetPaused(bool paused) override { _output->SetPaused(paused); }
  void Advance(float seconds) override;

 private:
  std::map<std::string, int> _counts;
  std::unique_ptr<AudioDevice> _output = std::make_unique<SilentAudioDevice>();
  ALCdevice* _loopback = nullptr;  // owned by the output
  Wave _recording;
  double _recordedSeconds = 0;
};
