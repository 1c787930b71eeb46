#pragma once

#include <limits>

#include "engine/assets/sprite.h"
#include "engine/render/device/frame.h"

/// `area` of the transform's xy plane. The corners of `uv` go with the same corners of `area`.
inline Quad MakeQuad(const Mat4& transform, Rect area, Rect uv, Color color, Vec4 extra = Vec4(0)) {
  const Vec3 origin = transform * Vec4(area.min, 0, 1);
  const Vec3 right = Vec3(transform[0]) * (area.max.x - area.min.x);
  const Vec3 up = Vec3(transform[1]) * (area.max.y - area.min.y);
  const PackedColor packed = Pack(color);
  return {Vertex{origin, uv.min, packed, extra},
          Vertex{origin + right, {uv.max.x, uv.min.y}, packed, extra},
          Vertex{origin + right + up, uv.max, packed, extra},
          Vertex{origin + up, {uv.min.x, uv.max.y}, packed, extra}};
}

/// The sprite's texture coordinates with `min` at its bottom left, as `MakeQuad` takes them.
inline Rect UvOf(const Sprite& sprite) {
  const Rect uv = sprite.Uv();
  return {{uv.min.x, uv.max.y}, {uv.max.x, uv.min.y}};
}

/// Fills the target of a pass that keeps the default view with the whole of an earlier target.
inline Quad FullTargetQuad() {
  return MakeQuad(Mat4(1), {Vec2(-1), Vec2(1)}, {Vec2(0), Vec2(1)}, Color());
}

/// The box around some points.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Add(const Quad& quad) {
    for (const Vertex& vertex : quad) Add(vertex.position);
  }
  bool OverlapsInXy(const Bounds& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};
