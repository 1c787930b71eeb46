/*
 * Converts between WAV bytes and 16-bit samples. Headers are copied straight between memory and
 * file, which relies on a little-endian machine, as WAV numbers are. `Decode` finds chunks by id
 * within the RIFF body, and `Encode` nests them the same way.
 */
#include "engine/audio/wave.h"

#include <cstring>
#include <stdexcept>

namespace {

struct ChunkHeader {
  char id[4];
  std::uint32_t size;
};

// Must keep the file's order and its 16 bytes, with no padding.
struct Format {
  std::uint16_t encoding;
  std::uint16_t channels;
  std::uint32_t rate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerFrame;
  std::uint16_t bitsPerSample;
};

constexpr std::uint16_t kPlainSamples = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::string_view kForm = "WAVE";

template <class T>
T Read(std::string_view bytes) {
  if (bytes.size() < sizeof(T)) throw std::runtime_error("the WAV file is cut short");
  T value;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

template <class T>
std::string_view BytesOf(const T* values, std::size_t count = 1) {
  return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

// A missing chunk ends the loop through `Read`, which throws once fewer than 8 bytes are left. A
// size beyond the end is cut to what is there.
std::string_view FindChunk(std::string_view chunks, std::string_view id) {
  while (true) {
    const auto header = Read<ChunkHeader>(chunks);
    const std::string_view body = chunks.substr(sizeof header, header.size);
    if (chunks.starts_with(id)) return body;
    chunks.remove_prefix(sizeof header + body.size());
    // Chunks start at even offsets: a body of 5 bytes takes up 6, though the last one may lack its
    // pad.
    if (body.size() % 2 != 0 && !chunks.empty()) chunks.remove_prefix(1);
  }
}

std::string Chunk(std::string id, std::string_view body) {
  const auto size = static_cast<std::uint32_t>(body.size());
  return id.append(BytesOf(&size)).append(body);
}

}  // namespace

Wave Wave::Decode(std::string_view bytes) {
  std::string_view chunks = FindChunk(bytes, "RIFF");
  if (!chunks.starts_with(kForm)) throw std::runtime_error("not a WAV file");
  chunks.remove_prefix(kForm.size());
  const auto format = Read<Format>(FindChunk(chunks, "fmt "));
  if (format.encoding != kPlainSamples || format.bitsPerSample != kBitsPerSample) {
    throw std::runtime_error("the WAV file does not hold 16-bit samples");
  }
  // Searches from the first chunk again, so "fmt " and "data" may come in either order.
  const std::string_view data = FindChunk(chunks, "data");
  Wave wave{static_cast<int>(format.rate), format.channels, {}};
  // An odd last byte is dropped: 5 bytes give 2 samples.
  wave.samples.resize(data.size() / sizeof(std::int16_t));
  data.copy(reinterpret_cast<char*>(wave.samples.data()),
            wave.samples.size() * sizeof(std::int16_t));
  return wave;
}

std::string Wave::Encode() const {
  const auto bytesPerFrame = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
  const Format format{.encoding = kPlainSamples,
                      .channels = static_cast<std::uint16_t>(channels),
                      .rate = static_cast<std::uint32_t>(rate),
                      .bytesPerSecond = static_cast<std::uint32_t>(rate * bytesPerFrame),
                      .bytesPerFrame = bytesPerFrame,
                      .bitsPerSample = kBitsPerSample};
  // The bodies here are all even, so none needs a pad byte. Three samples make a data chunk of 8 +
  // 6 = 14 bytes and a RIFF size of 4 + 24 + 14 = 42.
  return Chunk("RIFF", std::string(kForm) + Chunk("fmt ", BytesOf(&format)) +
                           Chunk("data", BytesOf(samples.data(), samples.size())));
}
