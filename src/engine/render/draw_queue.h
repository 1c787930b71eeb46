#pragma once

#include <span>
#include <vector>

#include "engine/render/device/frame.h"
#include "engine/render/view.h"

class Camera;
class DropShadow;
class Renderer;

/// What one camera sees, gathered from the renderers and put in drawing order.
class DrawQueue {
 public:
  /// Quads that are drawn together, far to near.
  struct Flat {
    DrawState state;
    const DropShadow* shadow;
    int order;
    float depth;
    uint64_t serial;
    size_t first, end;
  };

  /// Instances that are drawn in one call, before all flats.
  struct MeshBatch {
    const Material* material = nullptr;
    Mesh mesh;
    std::vector<MeshInstance> instances;
  };

  struct ShadowCaster {
    Shape shape;
    MeshInstance instance;
  };

  void Gather(const Camera& camera, float aspect);

  const View& GetView() const { return _view; }
  /// Starts a flat at the renderer's place in the order; the caller appends its quads.
  std::vector<Quad>& BeginFlat(const Renderer& renderer, const DrawState& state,
                               const DropShadow* shadow = nullptr);
  void AddMesh(const Material& material, Mesh mesh, const MeshInstance& instance);
  void AddShadowCaster(Shape shape, const MeshInstance& instance);
  /// Strokes along the meshes' edges, drawn between the meshes and the flats.
  std::vector<Quad>& Outlines() { return _outlines; }

  std::span<const Flat> Flats() const { return _flats; }
  std::span<const Quad> QuadsOf(const Flat& flat) const;
  std::span<const MeshBatch> MeshBatches() const { return {_meshBatches.data(), _meshBatchCount}; }
  std::span<const ShadowCaster> ShadowCasters() const { return _shadowCasters; }

 private:
  void SortFlats();
  /// Those behind an opaque backdrop.
  void DropHiddenFlats();

  View _view;
  Vec3 _depthAxis;
  std::vector<Flat> _flats;
  std::vector<Quad> _quads;
  std::vector<Quad> _outlines;
  /// Those past the count are spares, kept for their memory.
  std::vector<MeshBatch> _meshBatches;
  size_t _meshBatchCount = 0;
  std::vector<ShadowCaster> _shadowCasters;
};
