/*
 * Stands in for a sound card: counts every start by clip name and passes the calls on to an
 * output. That output is silent until StartRecording() swaps in OpenAL on a loopback device, which
 * mixes only when asked. Advance() then asks for as many frames as fit the time that has passed.
 */
#include "hosts/headless/headless_audio.h"

#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/openal_device.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

// OpenAL Soft's own limiter is off, so that it can't hide clipping that a browser would play.
constexpr ALCint kFormat[][2] = {{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT},
                                 {ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT},
                                 {ALC_FREQUENCY, kRate},
                                 {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE},
                                 {0, 0}};

}  // namespace

int HeadlessAudio::CountOf(const std::string& clip) const {
  const auto found = _counts.find(clip);
  return found == _counts.end() ? 0 : found->second;
}

void HeadlessAudio::StartRecording() {
  if (_loopback) throw std::runtime_error("the sound is already being recorded");
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, kFormat[0]) : nullptr;
  if (!context) throw std::runtime_error("OpenAL has no loopback device");
  _output = std::make_unique<OpenAlDevice>(device, context);
  _loopback = device;
  _recording = {kRate, kChannels, {}};
}

void HeadlessAudio::Start(VoiceId id, const AudioClip& clip, const VoiceSettings& settings) {
  ++_counts[clip.Name()];
  _output->Start(id, clip, settings);
}

void HeadlessAudio::Advance(float seconds) {
  if (_loopback) {
    _recordedSeconds += seconds;
    std::vector<std::int16_t>& samples = _recording.samples;
    const std::size_t done = samples.size();
    // The length follows from the total time, so fractions of a frame aren't lost: ten steps of 1
    // ms make 441 frames, where 44 a step would make 440.
    samples.resize(static_cast<std::size_t>(_recordedSeconds * kRate) * kChannels);
    // The count is in frames, each two samples, hence the division.
    alcRenderSamplesSOFT(_loopback, samples.data() + done,
                         static_cast<ALCsizei>((samples.size() - done) / kChannels));
  }
  _output->Advance(seconds);
}
