#pragma once

#include <array>
#include <vector>

#include "engine/render/stroke.h"

class Fields;

/// How a trail looks at its head; it thins and fades towards its tail.
struct TrailStyle {
  /// How many seconds of the way it shows.
  float time = 0.25f;
  float width = 0.1f;
  float glow = 0.5f;
  Color color;

  void Describe(Fields& fields);
};

/// The recent way of something that moves.
class Trail {
 public:
  void Clear() { _count = 0; }
  void Advance(Vec3 position, float seconds, const TrailStyle& style);
  /// `toWorld` places the recorded positions.
  void AppendQuads(const View& view, const Mat4& toWorld, const TrailStyle& style,
                   std::vector<Quad>& quads) const;

 private:
  static constexpr int kCapacity = 20;

  struct Mark {
    Vec3 position;
    float age = 0;
  };

  /// Newest first. The first follows the mover; the rest stay where they were dropped.
  std::array<Mark, kCapacity> _marks;
  int _count = 0;
};
