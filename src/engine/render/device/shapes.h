#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math.h"

/// Each shape fills the unit cube around its origin; the cylinder stands along y.
enum class Shape { Box, Cylinder, Sphere };
inline auto EnumNames(Shape) { return std::array{"Box", "Cylinder", "Sphere"}; }

/// A shape, or those of its faces that look sideways or that look up and down.
struct Mesh {
  enum class Faces { All, Sides, Ends };

  Shape shape = Shape::Box;
  Faces faces = Faces::All;

  bool operator==(const Mesh&) const = default;
};

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  /// Dotted with an instance's scale, these give the world length that u and v span.
  Vec3 uSpan;
  Vec3 vSpan;
};

/// The triangles of all shapes in one list, anticlockwise as seen from outside.
class ShapeGeometry {
 public:
  struct Range {
    int first = 0;
    int count = 0;
  };

  static constexpr int kRoundSegments = 24;

  static const ShapeGeometry& Get();
  /// The point of the unit circle at that segment's start.
  static Vec2 RoundPoint(int segment);

  const std::vector<MeshVertex>& Vertices() const { return _vertices; }
  const std::vector<uint16_t>& Indices() const { return _indices; }
  Range IndicesOf(Mesh mesh) const;

 private:
  ShapeGeometry();

  void BeginFaces() { _starts.push_back(static_cast<int>(_indices.size())); }
  template <class VertexAt>
  void AddGrid(int columns, int rows, VertexAt vertexAt);
  void AddBoxFace(Vec3 right, Vec3 up);
  void AddCylinderSide();
  void AddCylinderEnd(float up);
  void AddSphere();

  std::vector<MeshVertex> _vertices;
  std::vector<uint16_t> _indices;
  /// Where the sides and then the ends of each shape begin, and last where all end.
  std::vector<int> _starts;
};
