#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Sound as 16-bit samples, and its WAV file.
struct Wave {
  int rate = 0;
  int channels = 1;
  std::vector<std::int16_t> samples;

  /// Throws when the bytes are not a WAV file of 16-bit samples.
  static Wave Decode(std::string_view bytes);
  std::string Encode() const;
};
