#pragma once

#include <string>

#include "bake/image/image.h"
#include "bake/job.h"

namespace bake {

/// The widest and highest texture that every phone takes.
constexpr int kMaxTextureSize = 4096;

/// The picture as a PNG file with its index entry.
Output TextureOutput(const std::string& name, const Image& image, bool repeat = false);

}  // namespace bake
