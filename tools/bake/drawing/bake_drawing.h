#pragma once

#include <vector>

#include "bake/drawing/drawing.h"
#include "bake/job.h"

namespace bake {

/// The drawing's textures, and the file that says where its layers and markers are.
std::vector<Output> BakeDrawing(const Drawing& drawing);

}  // namespace bake
