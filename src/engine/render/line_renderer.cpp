/*
 * Turns the points into stroke segments, one for each neighbouring pair, and adds their quads to
 * the draw queue.
 */
#include "engine/render/line_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_queue.h"
#include "engine/render/stroke.h"

void LineRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("positions", _positions);
  fields.Add("width", _width);
  fields.Add("glow", _glow);
  fields.Add("startColor", _startColor);
  fields.Add("endColor", _endColor);
}

void LineRenderer::Enqueue(DrawQueue& queue) {
  const auto pointAt = [this](size_t i) {
    // Colors blend by index, not by distance: of three points the middle one gets 0.5, wherever it
    // lies. With fewer than two points the loop below never calls this, so the divisor is at least
    // 1.
    const float along = static_cast<float>(i) / static_cast<float>(_positions.size() - 1);
    return StrokePoint{_positions[i], _width, Pack(Lerp(_startColor, _endColor, along))};
  };
  std::vector<Quad>& quads = queue.BeginFlat(*this, {MaterialOr(Material::ForLines())});
  for (size_t i = 1; i < _positions.size(); ++i) {
    Stroke::AddSegment(queue.GetView(), pointAt(i - 1), pointAt(i), _glow, quads);
  }
}
