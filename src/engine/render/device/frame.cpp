/*
 * Collects passes, draws and geometry in flat lists that refer to each other by index. A pass has
 * to be begun before anything is added, since geometry goes to the last one.
 */
#include "engine/render/device/frame.h"

void Frame::Reset(Vec2Int size, float time) {
  _size = size;
  _time = time;
  _targetCount = 0;
  _passes.clear();
  _draws.clear();
  _quads.clear();
  _instances.clear();
}

void Frame::BeginPass(const Pass& pass) {
  _passes.push_back(pass);
  _passes.back().firstDraw = static_cast<int>(_draws.size());
  _passes.back().drawCount = 0;
}

void Frame::Add(const DrawState& state, std::span<const Quad> quads) {
  if (quads.empty()) return;
  // The run's start is the list's size before the insertion below.
  DrawFor(state, std::nullopt, _quads.size()).count += static_cast<int>(quads.size());
  _quads.insert(_quads.end(), quads.begin(), quads.end());
}

void Frame::Add(const DrawState& state, Mesh mesh, const MeshInstance& instance) {
  ++DrawFor(state, mesh, _instances.size()).count;
  _instances.push_back(instance);
}

Draw& Frame::DrawFor(const DrawState& state, std::optional<Mesh> mesh, size_t first) {
  Pass& pass = _passes.back();
  // The count is tested first, so that a new pass never extends a draw of the one before it.
  if (pass.drawCount == 0 || _draws.back().mesh != mesh || _draws.back().state != state) {
    _draws.push_back({state, mesh, static_cast<int>(first), 0});
    ++pass.drawCount;
  }
  return _draws.back();
}
