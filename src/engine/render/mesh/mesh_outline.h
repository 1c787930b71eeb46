#pragma once

#include <vector>

#include "engine/render/stroke.h"

/// Ink along the visible edges and the contour of one placed shape. Being smooth, it hides the
/// mesh's jagged edges for far less than multisampling costs.
class MeshOutline {
 public:
  MeshOutline(const View& view, const Mat4& toWorld, float width, Color color);

  void Add(Shape shape, std::vector<Quad>& quads) const;

 private:
  void AddBox(std::vector<Quad>& quads) const;
  void AddCylinder(std::vector<Quad>& quads) const;
  void AddSphere(std::vector<Quad>& quads) const;
  void AddEdge(Vec3 from, Vec3 to, float lift, std::vector<Quad>& quads) const;
  void AddCircle(Vec3 center, Vec3 x, Vec3 y, float lift, std::vector<Quad>& quads) const;
  StrokePoint PointAt(Vec3 local, float lift) const;

  const View& _view;
  const Mat4& _toWorld;
  float _width;
  PackedColor _color;
  /// How far the ink floats towards the viewer, clear of the faces it borders.
  float _edgeLift;
  float _contourLift;
  /// In the shape's own space, as are all points that the functions above take.
  Vec3 _eye;
};
