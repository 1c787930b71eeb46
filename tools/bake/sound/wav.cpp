/*
 * Packs samples into a RIFF container in memory, writing every number lowest byte first whatever
 * the machine's own order.
 */
#include "bake/sound/wav.h"

#include <algorithm>
#include <cstdint>

namespace bake {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kUncompressed = 1;
constexpr int kChannels = 1;

std::string LittleEndian(std::uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string Chunk(const char* tag, const std::string& body) {
  // The size leaves out the tag and itself. Both inner bodies have even lengths, so no padding is
  // needed.
  return tag + LittleEndian(body.size(), 4) + body;
}

}  // namespace

std::string EncodeWav(const Samples& samples) {
  const std::string format =
      LittleEndian(kUncompressed, 2) + LittleEndian(kChannels, 2) + LittleEndian(kSampleRate, 4) +
      LittleEndian(kSampleRate * kBytesPerSample, 4) + LittleEndian(kBytesPerSample, 2) +
      LittleEndian(kBytesPerSample * 8, 2);
  std::string data;
  for (const double sample : samples) {
    // Full scale becomes 32767 or -32767; the low two bytes of a negative number are its two's
    // complement.
    data += LittleEndian(std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX), kBytesPerSample);
  }
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace bake
