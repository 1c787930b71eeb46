/*
 * Builds the vertices and indices of all shapes once, on first use, and answers which index range
 * belongs to a mesh. Each surface is a grid bent into place by a function of u and v, so one
 * routine decides the winding for all of them. The constructor's order must follow the Shape enum,
 * with sides before ends, because ranges are looked up by position.
 */
#include "engine/render/device/shapes.h"

#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace {

constexpr int kSphereRings = 12;
constexpr float kHalfTurn = glm::pi<float>();

/// The seam lies at the back, so that the middle of a texture faces the viewer.
Vec3 Around(float u) { return {-std::sin(2 * kHalfTurn * u), 0, std::cos(2 * kHalfTurn * u)}; }

}  // namespace

const ShapeGeometry& ShapeGeometry::Get() {
  static const ShapeGeometry geometry;
  return geometry;
}

Vec2 ShapeGeometry::RoundPoint(int segment) {
  static const auto points = [] {
    std::array<Vec2, kRoundSegments> circle;
    for (int i = 0; i < kRoundSegments; ++i) {
      const Vec3 point = Around(static_cast<float>(i) / kRoundSegments);
      circle[i] = {point.x, point.z};
    }
    return circle;
  }();
  // Segment 24 wraps round to 0, which closes a circle; segments must not be negative.
  return points[segment % kRoundSegments];
}

ShapeGeometry::ShapeGeometry() {
  BeginFaces();
  for (Vec3 right : {kRight, kForward, -kRight, -kForward}) AddBoxFace(right, kUp);
  BeginFaces();
  for (Vec3 up : {kForward, -kForward}) AddBoxFace(kRight, up);

  BeginFaces();
  AddCylinderSide();
  BeginFaces();
  for (float up : {1.f, -1.f}) AddCylinderEnd(up);

  BeginFaces();
  AddSphere();
  // The sphere still needs this entry, equal to the next, so that asking for its ends gives an
  // empty range.
  BeginFaces();  // A sphere has no ends.
  BeginFaces();
}

ShapeGeometry::Range ShapeGeometry::IndicesOf(Mesh mesh) const {
  // Two entries per shape: the box's sides start at index 0, its ends at 24 and the cylinder at
  // 36, so the ends of a box are 12 indices from 24.
  const int sides = 2 * static_cast<int>(mesh.shape);
  const int first = _starts[sides + (mesh.faces == Mesh::Faces::Ends ? 1 : 0)];
  const int end = _starts[sides + (mesh.faces == Mesh::Faces::Sides ? 1 : 2)];
  return {first, end - first};
}

/// Seen from outside, `vertexAt`'s u runs to the right and its v upwards.
template <class VertexAt>
void ShapeGeometry::AddGrid(int columns, int rows, VertexAt vertexAt) {
  // Neighbouring cells share vertices, but the first and last columns of a round shape do not, as
  // they need u 0 and u 1 at the same place.
  const int stride = columns + 1;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const int here = static_cast<int>(_vertices.size());
      _vertices.push_back(vertexAt(float(column) / float(columns), float(row) / float(rows)));
      // The last row and column only close the cells before them and start none.
      if (row == rows || column == columns) continue;
      for (int step : {0, 1, stride + 1, 0, stride + 1, stride}) {
        _indices.push_back(static_cast<uint16_t>(here + step));
      }
    }
  }
}

void ShapeGeometry::AddBoxFace(Vec3 right, Vec3 up) {
  // With up along y and right along x this gives -z, the side that faces a viewer looking along
  // +z.
  const Vec3 normal = glm::cross(up, right);
  AddGrid(1, 1, [&](float u, float v) {
    const Vec3 position = 0.5f * normal + (u - 0.5f) * right + (v - 0.5f) * up;
    return MeshVertex{position, normal, {u, 1 - v}, glm::abs(right), glm::abs(up)};
  });
}

void ShapeGeometry::AddCylinderSide() {
  AddGrid(kRoundSegments, 1, [](float u, float v) {
    const Vec3 normal = Around(u);
    // Images have their rows from the top, so v is flipped. The u span is half a turn because a
    // circle of diameter 1 is pi long.
    return MeshVertex{
        0.5f * normal + (v - 0.5f) * kUp, normal, {u, 1 - v}, kHalfTurn * kRight, kUp};
  });
}

void ShapeGeometry::AddCylinderEnd(float up) {
  AddGrid(kRoundSegments, 1, [up](float u, float v) {
    // The rim is at v 0 on the top and at v 1 on the bottom, which keeps both windings
    // anticlockwise from outside. The other edge shrinks to the centre.
    const Vec3 out = 0.5f * Around(u) * (up > 0 ? 1 - v : v);
    return MeshVertex{
        out + 0.5f * up * kUp, up * kUp, {0.5f + out.x, 0.5f - up * out.z}, kRight, kForward};
  });
}

void ShapeGeometry::AddSphere() {
  AddGrid(kRoundSegments, kSphereRings, [](float u, float v) {
    // Runs from the bottom pole at v 0 to the top pole at v 1.
    const Vec3 normal = Around(u) * std::sin(kHalfTurn * v) - kUp * std::cos(kHalfTurn * v);
    return MeshVertex{0.5f * normal, normal, {u, 1 - v}, kHalfTurn * kRight, kHalfTurn / 2 * kUp};
  });
}
