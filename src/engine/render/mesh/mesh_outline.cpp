/*
 * Draws the outline of a box, cylinder or sphere as stroke quads. The eye is first brought into
 * the shape's own space, where every shape has a half-size of 0.5, so visible edges and contours
 * follow from simple geometry there. Points return to the world in PointAt, which also lifts them
 * towards the viewer. Both the view and the matrix are held by reference and must outlive the
 * outline.
 */
#include "engine/render/mesh/mesh_outline.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

namespace {

constexpr float kHalf = 0.5f;
constexpr float kEdgeLiftInWidths = 2.5f;
constexpr float kOrthographicDistance = 1000;

}  // namespace

MeshOutline::MeshOutline(const View& view, const Mat4& toWorld, float width, Color color)
    : _view(view),
      _toWorld(toWorld),
      _width(width),
      _color(Pack(color)),
      _edgeLift(width * kEdgeLiftInWidths) {
  // Just inside its contour, a round surface comes steeply towards the viewer.
  _contourLift = _edgeLift + std::sqrt(glm::length(toWorld[0]) * width);
  // An orthographic view has no eye point, so one far behind the shape stands in, from where the
  // sight lines are almost parallel.
  const Vec3 eye =
      view.orthographic ? Vec3(toWorld[3]) - view.forward * kOrthographicDistance : view.eye;
  _eye = glm::affineInverse(toWorld) * Vec4(eye, 1);
}

void MeshOutline::Add(Shape shape, std::vector<Quad>& quads) const {
  // A matrix without an inverse gives an eye that is infinite or not a number.
  if (!std::isfinite(SqrLength(_eye))) return;  // Scaled to nothing.
  if (shape == Shape::Box) AddBox(quads);
  if (shape == Shape::Cylinder) AddCylinder(quads);
  if (shape == Shape::Sphere) AddSphere(quads);
}

void MeshOutline::AddBox(std::vector<Quad>& quads) const {
  for (int along = 0; along < 3; ++along) {
    const int a = (along + 1) % 3;
    const int b = (along + 2) % 3;
    for (const Vec2& side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
      // An edge is skipped when neither of its two faces is turned to the eye. With the eye at (2,
      // 0, 0), only the four edges around the +x face remain.
      if (_eye[a] * side.x <= kHalf && _eye[b] * side.y <= kHalf) continue;
      Vec3 from(-kHalf);
      from[a] = side.x * kHalf;
      from[b] = side.y * kHalf;
      Vec3 to = from;
      to[along] = kHalf;
      AddEdge(from, to, _edgeLift, quads);
    }
  }
}

void MeshOutline::AddCylinder(std::vector<Quad>& quads) const {
  for (const float y : {-kHalf, kHalf}) {
    AddCircle(kUp * y, kRight * kHalf, kForward * kHalf, _edgeLift, quads);
  }
  const Vec3 level(_eye.x, 0, _eye.z);
  // Sight lines touch the round side where the angle from the eye's direction has this cosine. At
  // a distance of 1 it is 0.5, and the touching points lie 0.25 towards the eye and 0.433 to
  // either side.
  const float cosine = kHalf / glm::length(level);
  // From within the radius, as when looking straight down the axis, the side has no contour.
  if (cosine >= 1) return;
  const Vec3 towards = Unit(level) * kHalf;
  const Vec3 aside = glm::cross(towards, kUp) * std::sqrt(1 - cosine * cosine);
  for (const Vec3& touch : {towards * cosine + aside, towards * cosine - aside}) {
    AddEdge(touch - kUp * kHalf, touch + kUp * kHalf, _contourLift, quads);
  }
}

void MeshOutline::AddSphere(std::vector<Quad>& quads) const {
  const float cosine = kHalf / glm::length(_eye);
  if (cosine >= 1) return;
  // The contour is a circle nearer than the center, smaller than the equator: at a distance of 1
  // it lies 0.25 out with radius 0.433.
  const float radius = kHalf * std::sqrt(1 - cosine * cosine);
  const Quat facing = LookRotation(_eye);
  AddCircle(Unit(_eye) * kHalf * cosine, facing * kRight * radius, facing * kUp * radius,
            _contourLift, quads);
}

void MeshOutline::AddEdge(Vec3 from, Vec3 to, float lift, std::vector<Quad>& quads) const {
  Stroke::AddSegment(_view, PointAt(from, lift), PointAt(to, lift), 0, quads);
}

void MeshOutline::AddCircle(Vec3 center, Vec3 x, Vec3 y, float lift,
                            std::vector<Quad>& quads) const {
  // A ribbon of n segments needs n + 1 points.
  std::array<StrokePoint, ShapeGeometry::kRoundSegments + 1> points;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 round = ShapeGeometry::RoundPoint(static_cast<int>(i));
    points[i] = PointAt(center + x * round.x + y * round.y, lift);
  }
  Stroke::AddRibbon(_view, points, 0, quads);
}

StrokePoint MeshOutline::PointAt(Vec3 local, float lift) const {
  const Vec3 world = _toWorld * Vec4(local, 1);
  return {world - _view.RayAt(world) * lift, _width, _color};
}
