/*
 * Builds the quads of lines that turn their breadth to the viewer, either as separate segments or
 * as one connected ribbon. Besides its position, a vertex carries its place on the line in half
 * widths, from which the shader can shape round ends and soft edges.
 */
#include "engine/render/stroke.h"

namespace {

/// How far a quad reaches from the line's middle, in half widths: the rest is room for smoothing.
constexpr float kReach = 1.5f;
constexpr float kTiny = 1e-6f;

// The direction square to both the line and the line of sight. They have none when the line points
// straight at the eye, so the view's up steps in.
Vec3 Across(const View& view, Vec3 at, Vec3 along) {
  const Vec3 across = glm::cross(view.orthographic ? view.forward : at - view.eye, along);
  const float length = glm::length(across);
  return length > kTiny ? across * (1 / length) : view.up;
}

Vertex PastTheStart(Vertex edge, Vec3 back) {
  edge.position += back;
  edge.extra.x = -kReach;
  return edge;
}

}  // namespace

void Stroke::AddSegment(const View& view, const StrokePoint& from, const StrokePoint& to,
                        float glow, std::vector<Quad>& quads) {
  const Vec3 span = to.position - from.position;
  const float length = glm::length(span);
  // Half the average width: 4 and 8 give 12 / 4 = 3.
  const float halfWidth = (from.width + to.width) / 4;
  if (length < kTiny || halfWidth < kTiny) return;
  const Vec3 along = span / length;
  const Vec3 across = Across(view, from.position, along);
  // A length of 30 at half width 3 gives 10, so x runs from -1.5 to 11.5 across the quad.
  const float end = length / halfWidth;
  const auto corner = [&](const StrokePoint& point, float x, float outward, float y) {
    // Uses the width of the corner's own point, so the segment tapers from one to the other.
    const Vec3 offset = (along * outward + across * y) * (point.width / 2);
    return Vertex{point.position + offset, {0, 0}, point.color, {x + outward, y, end, glow}};
  };
  quads.push_back({corner(from, 0, -kReach, -kReach), corner(to, end, kReach, -kReach),
                   corner(to, end, kReach, kReach), corner(from, 0, -kReach, kReach)});
}

void Stroke::AddRibbon(const View& view, std::span<const StrokePoint> points, float glow,
                       std::vector<Quad>& quads) {
  if (points.size() < 2) return;
  Vertex lower, upper;
  for (size_t i = 0; i < points.size(); ++i) {
    const StrokePoint& point = points[i];
    // A point inside the line takes its direction from both neighbours, an end from its only one.
    const Vec3 along =
        points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    const Vec3 across = Across(view, point.position, along) * (point.width / 2);
    const auto edge = [&](float y) {
      return Vertex{point.position + across * y, {0, 0}, point.color, {0, y, 0, glow}};
    };
    // Starts on the edge where the previous quad ended, so pieces meet without overlap. At the
    // first point there is no such edge yet, and the quad becomes the round start instead.
    Quad quad{lower, edge(-kReach), edge(kReach), upper};
    if (i == 0) {
      const Vec3 back = Unit(along) * (-kReach * point.width / 2);
      quad[0] = PastTheStart(quad[1], back);
      quad[3] = PastTheStart(quad[2], back);
    }
    quads.push_back(quad);
    lower = quad[1];
    upper = quad[2];
  }
}
