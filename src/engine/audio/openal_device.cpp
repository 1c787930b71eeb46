/*
 * Plays each sound on one of a fixed set of OpenAL sources and holds down the sum of their coming
 * peaks through the listener's gain. A clip is decoded at its first start, into an OpenAL buffer
 * and a table of peaks that are kept as long as the device. A start or an adjustment can only
 * lower the gain; `Advance`, once a frame, frees voices that have ended and lets the gain climb
 * back.
 */
#include "engine/audio/openal_device.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wave.h"
#include "engine/log.h"

namespace {

constexpr std::size_t kVoiceCount = 32;
constexpr std::size_t kBlockSamples = 512;
constexpr std::size_t kBlocksAhead = 5;
constexpr float kFullScale = 32768;
// A voice in the middle reaches each speaker at no more than 0.71 of its level.
constexpr float kMaxSumOfPeaks = 1.3f;
constexpr float kGainRecoveryPerSecond = 1.5f;
/// The game sends nothing to effects, and each send would cost memory for every possible voice.
constexpr ALCint kMaxAuxiliarySends = 0x20003;
constexpr ALCint kNoSends[] = {kMaxAuxiliarySends, 0, 0};

// The extra block gives even an empty clip one entry: 1024 samples make 3. Each entry then takes
// the greatest of itself and the next four, 46 to 58 ms ahead at 44100 Hz and normal pitch, so
// that the gain can fall before a peak is heard. Working forward in place is right because a
// window never looks back at entries already widened.
std::vector<float> PeaksAhead(const std::vector<std::int16_t>& samples) {
  std::vector<float> peaks(samples.size() / kBlockSamples + 1);
  for (std::size_t index = 0; index < samples.size(); ++index) {
    float& peak = peaks[index / kBlockSamples];
    peak = std::max(peak, std::abs(samples[index]) / kFullScale);
  }
  for (std::size_t block = 0; block < peaks.size(); ++block) {
    const std::size_t end = std::min(block + kBlocksAhead, peaks.size());
    peaks[block] = *std::max_element(peaks.begin() + block, peaks.begin() + end);
  }
  return peaks;
}

ALint Get(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAlDevice::OpenDefault() {
  if (ALCdevice* device = alcOpenDevice(nullptr)) {
    // A device without effects, as in a browser, refuses to hear of them.
    const bool hasEffects = alcIsExtensionPresent(device, "ALC_EXT_EFX");
    if (ALCcontext* context = alcCreateContext(device, hasEffects ? kNoSends : nullptr)) {
      return std::make_unique<OpenAlDevice>(device, context);
    }
    alcCloseDevice(device);
  }
  Log::Warning("There is no sound device; the game runs silent");
  return std::make_unique<SilentAudioDevice>();
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, ALCcontext* context)
    : _device(device), _context(context), _voices(kVoiceCount) {
  alcMakeContextCurrent(context);
  for (Voice& voice : _voices) alGenSources(1, &voice.source);
}

// Sources go before buffers, since OpenAL refuses to delete a buffer that a source still holds.
// Both need the context, which is released before it is destroyed.
OpenAlDevice::~OpenAlDevice() {
  for (Voice& voice : _voices) alDeleteSources(1, &voice.source);
  for (auto& [name, buffer] : _buffers) alDeleteBuffers(1, &buffer.name);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_context);
  alcCloseDevice(_device);
}

void OpenAlDevice::Start(VoiceId id, const AudioClip& clip, const VoiceSettings& settings) {
  // Comes first, as reading the clip may throw, and no sounding voice has then been taken.
  const Buffer& buffer = BufferOf(clip);
  Voice& voice = LeastMissedVoice();
  // OpenAL does not let the buffer of a playing source change.
  alSourceStop(voice.source);
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer.name));
  voice.id = id;
  voice.buffer = &buffer;
  // After `voice.buffer` is set and before the play, so that the mix is already turned down for
  // the new sound.
  Apply(voice, settings);
  alSourcePlay(voice.source);
}

void OpenAlDevice::Adjust(VoiceId id, const VoiceSettings& settings) {
  if (Voice* voice = Find(id)) Apply(*voice, settings);
}

void OpenAlDevice::Stop(VoiceId id) {
  if (Voice* voice = Find(id)) {
    alSourceStop(voice->source);
    voice->buffer = nullptr;
  }
}

void OpenAlDevice::SetPaused(bool paused) {
  for (const Voice& voice : _voices) {
    // Playing a stopped source would restart it, so only paused ones are resumed.
    const ALint state = Get(voice.source, AL_SOURCE_STATE);
    if (paused && state == AL_PLAYING) alSourcePause(voice.source);
    if (!paused && state == AL_PAUSED) alSourcePlay(voice.source);
  }
}

void OpenAlDevice::Advance(float seconds) {
  for (Voice& voice : _voices) {
    if (voice.buffer && Get(voice.source, AL_SOURCE_STATE) == AL_STOPPED) voice.buffer = nullptr;
  }
  Limit(std::min(_gain + kGainRecoveryPerSecond * seconds, 1.0f));
}

const OpenAlDevice::Buffer& OpenAlDevice::BufferOf(const AudioClip& clip) {
  if (const auto found = _buffers.find(clip.Name()); found != _buffers.end()) return found->second;
  // Decoded before the entry is made, so a file that fails leaves no empty buffer to be found next
  // time. Voices may point at entries because a map never moves them.
  const Wave wave = clip.ReadWave();
  Buffer& buffer = _buffers[clip.Name()];
  buffer.peaksAhead = PeaksAhead(wave.samples);
  alGenBuffers(1, &buffer.name);
  alBufferData(buffer.name, AL_FORMAT_MONO16, wave.samples.data(),
               static_cast<ALsizei>(wave.samples.size() * sizeof(std::int16_t)), wave.rate);
  return buffer;
}

OpenAlDevice::Voice* OpenAlDevice::Find(VoiceId id) {
  for (Voice& voice : _voices) {
    if (voice.buffer && voice.id == id) return &voice;
  }
  return nullptr;
}

// A free voice, else the oldest sound; loops go last.
OpenAlDevice::Voice& OpenAlDevice::LeastMissedVoice() {
  // False sorts before true, and a lower id is an older sound: with every voice busy, a loop with
  // id 3 and one-shots 7 and 9 give up 7.
  const auto worth = [](const Voice& voice) {
    return std::tuple(voice.buffer != nullptr, voice.settings.loop, voice.id);
  };
  return *std::min_element(_voices.begin(), _voices.end(),
                           [&](const Voice& a, const Voice& b) { return worth(a) < worth(b); });
}

void OpenAlDevice::Apply(Voice& voice, const VoiceSettings& settings) {
  voice.settings = settings;
  // Given the current gain, `Limit` can lower it but not raise it, and does so before the voice
  // grows louder.
  Limit(_gain);
  alSourcef(voice.source, AL_GAIN, settings.volume);
  alSourcef(voice.source, AL_PITCH, settings.pitch);
  alSourcei(voice.source, AL_LOOPING, settings.loop);
}

float OpenAlDevice::PeakAhead(const Voice& voice) {
  if (!voice.buffer) return 0;
  const std::vector<float>& peaks = voice.buffer->peaksAhead;
  const std::size_t block = Get(voice.source, AL_SAMPLE_OFFSET) / kBlockSamples;
  return peaks[std::min(block, peaks.size() - 1)] * voice.settings.volume;
}

// Adds up the peaks as if they all fell at once, the worst case. Two voices at 1 make 2, so a
// wanted gain of 1 becomes 1.3 / 2 = 0.65; a sum of 0 fails the test and is never divided by.
void OpenAlDevice::Limit(float wantedGain) {
  float sum = 0;
  for (const Voice& voice : _voices) sum += PeakAhead(voice);
  const float gain = sum * wantedGain > kMaxSumOfPeaks ? kMaxSumOfPeaks / sum : wantedGain;
  if (gain != _gain) alListenerf(AL_GAIN, gain);
  _gain = gain;
}
