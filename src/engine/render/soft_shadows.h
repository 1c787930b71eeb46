#pragma once

#include <optional>

#include "engine/render/draw_queue.h"

class DirectionalLight;

/// A shadow whose silhouette has been drawn small and blurred, and the quad that lays it down.
struct SoftShadow {
  DrawState state;
  Quad quad;
};

/// These add the passes that prepare a shadow for `scene`, the pass that will show the queue.
namespace SoftShadows {

/// Of the sprites below a `DropShadow`; to be drawn just before the first of them.
std::optional<SoftShadow> OfSprites(const DrawQueue& queue, const Pass& scene, Frame& frame);
/// Of the meshes, on the light's floor; to be drawn after them.
std::optional<SoftShadow> OfMeshes(const DrawQueue& queue, const DirectionalLight& light,
                                   const Pass& scene, Frame& frame);

}  // namespace SoftShadows
