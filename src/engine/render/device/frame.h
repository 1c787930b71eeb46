#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/render/device/shapes.h"

class Material;
class Texture;

using PackedColor = std::array<uint8_t, 4>;

inline Vec4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }

inline PackedColor Pack(Color color) {
  const auto byte = [](float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// A corner of anything flat: a sprite, a glyph, a particle or a stretch of line.
struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};
  PackedColor color{255, 255, 255, 255};
  /// Its meaning is the shader's; see content/shaders.
  Vec4 extra{0};
};

/// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

/// One placed copy of a shape.
struct MeshInstance {
  Mat4 toWorld{1};
  PackedColor color{255, 255, 255, 255};
};

/// Names a pass's output: the screen, or one of the frame's numbered off-screen pictures.
using TargetId = int;
constexpr TargetId kScreenTarget = -1;

/// All that two pieces of geometry must share to be drawn in one call.
struct DrawState {
  const Material* material = nullptr;
  /// The shader's `uTexture` is this, else the output of an earlier pass, else white.
  const Texture* texture = nullptr;
  std::optional<TargetId> source = {};
  /// The shader's `uParams`.
  Vec4 params{0};

  bool operator==(const DrawState&) const = default;
};

/// One draw call: a run of the frame's quads or, given a mesh, of its instances.
struct Draw {
  DrawState state;
  std::optional<Mesh> mesh;
  int first = 0;
  int count = 0;
};

/// The sun and the sky that light meshes.
struct Lighting {
  Vec3 direction{0.3f, -0.9f, -0.3f};
  Color color{0.5f, 0.5f, 0.5f, 1};
  Color ambient{0.58f, 0.58f, 0.58f, 1};
};

/// Draws that share a target and a view.
struct Pass {
  TargetId target = kScreenTarget;
  Vec2Int size{1};
  std::optional<Color> clear = {};
  /// Whether meshes hide what lies behind them. The depth buffer starts empty in such a pass.
  bool depth = false;
  bool invertCulling = false;
  Mat4 viewProjection{1};
  Vec3 eye{0};
  Lighting lighting = {};
  int firstDraw = 0;
  int drawCount = 0;
};

/// One picture as plain data, refilled each time without allocating. The materials and textures
/// it points at must live until it has been drawn.
class Frame {
 public:
  void Reset(Vec2Int size, float time);

  TargetId NewTarget() { return _targetCount++; }
  void BeginPass(const Pass& pass);
  /// These extend the pass's last draw when they can.
  void Add(const DrawState& state, std::span<const Quad> quads);
  void Add(const DrawState& state, const Quad& quad) { Add(state, {&quad, 1}); }
  void Add(const DrawState& state, Mesh mesh, const MeshInstance& instance);

  Vec2Int Size() const { return _size; }
  float Time() const { return _time; }
  const std::vector<Pass>& Passes() const { return _passes; }
  const std::vector<Draw>& Draws() const { return _draws; }
  const std::vector<Quad>& Quads() const { return _quads; }
  const std::vector<MeshInstance>& Instances() const { return _instances; }

 private:
  Draw& DrawFor(const DrawState& state, std::optional<Mesh> mesh, size_t first);

  Vec2Int _size{1};
  float _time = 0;
  int _targetCount = 0;
  std::vector<Pass> _passes;
  std::vector<Draw> _draws;
  std::vector<Quad> _quads;
  std::vector<MeshInstance> _instances;
};
