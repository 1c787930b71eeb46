#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"

/// A line through points in the world, with round ends and joints.
class LineRenderer : public Renderer {
 public:
  const std::vector<Vec3>& Positions() const { return _positions; }
  void SetPositions(std::span<const Vec3> positions) {
    _positions.assign(positions.begin(), positions.end());
  }

  Color StartColor() const { return _startColor; }
  void SetColors(Color start, Color end) {
    _startColor = start;
    _endColor = end;
  }

  void Enqueue(DrawQueue& queue) override;

 protected:
  void Describe(Fields& fields) override;

 private:
  std::vector<Vec3> _positions;
  float _width = 0.1f;
  /// The share of the width that is a fading glow around the core.
  float _glow = 0;
  Color _startColor;
  Color _endColor;
};
