#pragma once

#include <span>
#include <vector>

#include "engine/render/device/frame.h"
#include "engine/render/view.h"

/// A point that a line passes through.
struct StrokePoint {
  Vec3 position;
  float width;
  PackedColor color;
};

/// Builds lines that face the viewer, for the "Line" shader. `glow` is the share of the width
/// that fades out.
namespace Stroke {

/// A straight piece with round ends, which also make the joint with the next piece.
void AddSegment(const View& view, const StrokePoint& from, const StrokePoint& to, float glow,
                std::vector<Quad>& quads);

/// A band with a round start, whose pieces do not overlap so that it can fade evenly.
void AddRibbon(const View& view, std::span<const StrokePoint> points, float glow,
               std::vector<Quad>& quads);

}  // namespace Stroke
