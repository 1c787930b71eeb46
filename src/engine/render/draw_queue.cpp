/*
 * Rebuilds one camera's draw lists on each gathering: enabled renderers on its layers enqueue
 * themselves, then the flats are sorted and the hidden ones dropped. Flats hold index ranges into
 * one shared quad list, so sorting moves only the small records. Mesh instances are grouped by
 * material and mesh instead and are not sorted.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>
#include <tuple>

#include "engine/guarded.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/enabled_set.h"
#include "engine/scene/game_object.h"

namespace {

/// Depth is measured along a world axis, so that the layers of a drawing that lies on the floor
/// keep their order under a tilted camera, wherever their pivots are.
Vec3 NearestAxis(Vec3 direction) {
  // A tie goes to z, then y. A forward of (0, -0.8, 0.6) gives (0, -1, 0); the sign is kept so
  // that depth grows away from the viewer.
  const Vec3 size = glm::abs(direction);
  const int axis = size.z >= std::max(size.x, size.y) ? 2 : size.y >= size.x ? 1 : 0;
  Vec3 nearest(0);
  nearest[axis] = glm::sign(direction[axis]);
  return nearest;
}

/// Whether each corner of the quad lies beyond the view's corner of the same name.
bool FillsView(const Quad& quad, const Mat4& viewProjection) {
  constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  constexpr float kEdge = 0.9999f;
  for (size_t i = 0; i < quad.size(); ++i) {
    const Vec4 clip = viewProjection * Vec4(quad[i].position, 1);
    // Multiplying by the corner's signs turns all four tests into one "at least w". Corners are
    // matched by index, so a turned or mirrored quad fails and merely hides nothing.
    const Vec2 reach = Vec2(clip) * kCorners[i];
    // The depth test also rejects corners behind the camera, where w is not positive.
    if (std::min(reach.x, reach.y) < kEdge * clip.w || std::abs(clip.z) >= clip.w) return false;
  }
  return true;
}

}  // namespace

void DrawQueue::Gather(const Camera& camera, float aspect) {
  _view = camera.ViewFor(aspect);
  _depthAxis = NearestAxis(_view.forward);
  _flats.clear();
  _quads.clear();
  _outlines.clear();
  _meshBatchCount = 0;
  _shadowCasters.clear();
  EnabledSet<Renderer>::ForEach([&](Renderer& renderer) {
    if (!Layers::Contains(camera.CullingMask(), renderer.GetGameObject().Layer())) return;
    Guarded(&renderer, [&] { renderer.Enqueue(*this); });
  });
  // Dropping relies on the sorted order, in which everything before a backdrop lies behind it.
  SortFlats();
  DropHiddenFlats();
}

std::vector<Quad>& DrawQueue::BeginFlat(const Renderer& renderer, const DrawState& state,
                                        const DropShadow* shadow) {
  const float depth = glm::dot(renderer.GetTransform().Position(), _depthAxis);
  // NaN would break the strict ordering that std::sort requires. The end stays 0 until SortFlats
  // fills it in.
  _flats.push_back({state, shadow, renderer.Order(), std::isnan(depth) ? 0 : depth,
                    renderer.Serial(), _quads.size(), 0});
  return _quads;
}

void DrawQueue::SortFlats() {
  for (size_t i = 0; i < _flats.size(); ++i) {
    // A flat ends where the next one began, which holds only before sorting. So a renderer must
    // finish appending to one flat before it begins another.
    _flats[i].end = i + 1 < _flats.size() ? _flats[i + 1].first : _quads.size();
  }
  std::sort(_flats.begin(), _flats.end(), [](const Flat& a, const Flat& b) {
    // Depth is swapped between the sides to put the farthest first. The last key keeps one
    // renderer's flats in the order it began them, as std::sort is not stable.
    return std::tie(a.order, b.depth, a.serial, a.first) <
           std::tie(b.order, a.depth, b.serial, b.first);
  });
}

void DrawQueue::DropHiddenFlats() {
  // Searches from the nearest flat back, and looks only at the first quad of each.
  const auto cover = std::find_if(_flats.rbegin(), _flats.rend(), [this](const Flat& flat) {
    return flat.state.material->Blend() == BlendMode::Opaque && flat.first < flat.end &&
           FillsView(_quads[flat.first], _view.viewProjection);
  });
  // A reverse iterator's base is one past its element, so the backdrop itself stays.
  if (cover != _flats.rend()) _flats.erase(_flats.begin(), cover.base() - 1);
}

std::span<const Quad> DrawQueue::QuadsOf(const Flat& flat) const {
  return {_quads.data() + flat.first, flat.end - flat.first};
}

void DrawQueue::AddMesh(const Material& material, Mesh mesh, const MeshInstance& instance) {
  for (size_t i = 0; i < _meshBatchCount; ++i) {
    MeshBatch& batch = _meshBatches[i];
    if (batch.material == &material && batch.mesh == mesh)
      return batch.instances.push_back(instance);
  }
  if (_meshBatchCount == _meshBatches.size()) _meshBatches.emplace_back();
  MeshBatch& batch = _meshBatches[_meshBatchCount++];
  batch.material = &material;
  batch.mesh = mesh;
  // A spare batch may still hold an earlier gathering's instances; assigning replaces them and
  // keeps their memory.
  batch.instances.assign(1, instance);
}

void DrawQueue::AddShadowCaster(Shape shape, const MeshInstance& instance) {
  _shadowCasters.push_back({shape, instance});
}
