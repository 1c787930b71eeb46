#include "engine/render/stroke.h"

namespace {

/// How far a quad reaches from the line's middle, in half widths: the rest is room for smoothing.
constexpr float kReach = 1.5f;
constexpr float kTiny = 1e-6f;

Vec3 Across(const View& view, Vec3 at, Vec3 along) {
  const Vec3 across = glm::cross(view.RayAt(at), along);
  const float length = glm::length(across);
  return length > kTiny ? across / length : view.up;
}

}  // namespace

void Stroke::AddSegment(const View& view, const StrokePoint& from, const StrokePoint& to,
                        float glow, std::vector<Quad>& quads) {
  const Vec3 span = to.position - from.position;
  const float length = glm::length(span);
  const float halfWidth = (from.width + to.width) / 4;
  if (length < kTiny || halfWidth < kTiny) return;
  const Vec3 along = span / length;
  const Vec3 across = Across(view, from.position, along);
  const float end = length / halfWidth;
  const auto corner = [&](const StrokePoint& point, float x, float outward, float y) {
    const Vec3 offset = (along * outward + across * y) * (point.width / 2);
    return Vertex{point.position + offset, {0, 0}, Pack(point.color), {x + outward, y, end, glow}};
  };
  quads.push_back({corner(from, 0, -kReach, -kReach), corner(to, end, kReach, -kReach),
                   corner(to, end, kReach, kReach), corner(from, 0, -kReach, kReach)});
}

void Stroke::AddRibbon(const View& view, std::span<const StrokePoint> points, float glow,
                       std::vector<Quad>& quads) {
  Vertex lower, upper;
  for (size_t i = 0; i < points.size(); ++i) {
    const StrokePoint& point = points[i];
    const Vec3 along =
        points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    const Vec3 across = Across(view, point.position, along) * (point.width / 2);
    const auto edge = [&](float y) {
      return Vertex{point.position + across * y, {0, 0}, Pack(point.color), {0, y, 0, glow}};
    };
    if (i > 0) quads.push_back({lower, edge(-kReach), edge(kReach), upper});
    lower = edge(-kReach);
    upper = edge(kReach);
  }
}
