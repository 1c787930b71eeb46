#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_device.h"

/// Plays sounds through OpenAL. It knows how loud each voice is about to be and turns the whole mix
/// down just enough, so that a burst never clips, even in a browser, which has no limiter.
class OpenAlDevice : public AudioDevice {
 public:
  /// The machine's own output, or silence when it has none.
  static std::unique_ptr<AudioDevice> OpenDefault();

  /// Takes over both handles.
  OpenAlDevice(ALCdevice* device, ALCcontext* context);
  ~OpenAlDevice() override;
  OpenAlDevice(const OpenAlDevice&) = delete;
  OpenAlDevice& operator=(const OpenAlDevice&) = delete;

  void Start(VoiceId id, const AudioClip& clip, const VoiceSettings& settings) override;
  void Adjust(VoiceId id, const VoiceSettings& settings) override;
  void Stop(VoiceId id) override;
  void SetPaused(bool paused) override;
  void Advance(float seconds) override;

 private:
  struct Buffer {
    ALuint name = 0;
    std::vector<float> peaksAhead;  // for each block of samples, the peak of it and the next few
  };
  struct Voice {
    ALuint source = 0;
    VoiceId id = 0;
    const Buffer* buffer = nullptr;  // null while the voice is free
    VoiceSettings settings;
  };

  const Buffer& BufferOf(const AudioClip& clip);
  Voice* Find(VoiceId id);
  Voice& LeastMissedVoice();
  void Apply(Voice& voice, const VoiceSettings& settings);
  static float PeakAhead(const Voice& voice);
  void Limit(float wantedGain);

  ALCdevice* _device;
  ALCcontext* _context;
  std::map<std::string, Buffer, std::less<>> _buffers;
  std::vector<Voice> _voices;
  float _gain = 1;
};
