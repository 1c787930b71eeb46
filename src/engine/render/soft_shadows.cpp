/*
 * Draws the shadow casters as a small silhouette, blurs it across and then down, and returns a
 * quad that lays the result over the scene. Sprites and meshes take the same path: pick a size
 * from the blur, open a silhouette pass at twice that size, add the casters while gathering their
 * bounds, then blur. They differ in the geometry: a sprite's shadow is its own picture shifted on
 * the screen, a mesh's is flattened onto the floor. Passes go into the frame in the order they are
 * begun, so the silhouette has to be complete before the blur reads it.
 */
#include "engine/render/soft_shadows.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/drop_shadow.h"
#include "engine/render/material.h"
#include "engine/render/mesh/directional_light.h"
#include "engine/render/quads.h"

namespace {

// Blurs and offsets are measured in pixels of a picture this high, whatever the real size of the
// scene.
constexpr float kReferenceHeight = 1080;
/// The "Blur" shader's standard deviation in texels, and how many of those a shadow reaches.
constexpr float kBlurTexels = 2;
constexpr float kBlurReach = 2.5f;
// Smaller blurs count as this one, which also keeps a blur of 0 from dividing by zero and limits
// the picture to 1080 * 2 / 6 = 360 rows.
constexpr float kSharpestBlur = 6;
/// Keeps the floor's shadow from fighting the floor for depth.
constexpr float kFloorLift = 0.004f;
constexpr float kFloorMargin = 0.3f;
constexpr Color kTransparent{0, 0, 0, 0};

/// The blur is always as many texels wide: a softer shadow is a smaller picture.
Vec2Int BlurredSize(const Pass& scene, float blur) {
  // With a blur of 12 this is 1080 * 2 / 12 = 180 rows, so a 1920 x 1080 scene gets a picture of
  // 320 x 180.
  const float height = kReferenceHeight * kBlurTexels / std::max(blur, kSharpestBlur);
  return glm::max(Vec2Int(Vec2(scene.size) * (height / static_cast<float>(scene.size.y))), 1);
}

// Works on its own copy of the pass, so the scene's camera and lighting carry over while target,
// size and clearing are replaced. What is added to the frame next lands in this pass, until `Blur`
// begins another.
TargetId BeginSilhouette(Pass pass, Vec2Int size, Frame& frame) {
  pass.target = frame.NewTarget();
  pass.size = size;
  pass.clear = kTransparent;
  pass.depth = false;
  frame.BeginPass(pass);
  return pass.target;
}

/// `area`, in clip space, holds all that the blur can reach.
TargetId Blur(TargetId picture, Vec2Int size, Rect area, Frame& frame) {
  static const Material material("Blur", BlendMode::Opaque);
  // Clip space runs from -1 to 1 and the picture from 0 to 1, so each quad reads exactly the part
  // that it covers.
  const Rect uv{area.min * 0.5f + 0.5f, area.max * 0.5f + 0.5f};
  for (const Vec2& direction : {Vec2(1, 0), Vec2(0, 1)}) {
    // Takes the picture to read before the next line replaces it with the target to write. The
    // step is one texel of the blurred size along the pass's direction.
    const DrawState state{&material, nullptr, picture, Vec4(direction / Vec2(size), 0, 0)};
    picture = frame.NewTarget();
    frame.BeginPass({picture, size, kTransparent});
    frame.Add(state, MakeQuad(Mat4(1), area, uv, Color()));
  }
  return picture;
}

// Also works backwards, from clip space to the world, when given the inverse matrix; either way w
// must not be 0.
Vec3 Project(const Mat4& projection, Vec3 point) {
  const Vec4 clip = projection * Vec4(point, 1);
  return Vec3(clip) / clip.w;
}

// Takes the caster as a unit cube under `toWorld` and adds its box twice: in place, and slid along
// the light until its top is on the floor. With light (1, -2, 0) and a top 4 above the floor, the
// slide is (2, -4, 0). The light must point downwards, or the division fails.
void AddFloorShadowBounds(const Mat4& toWorld, Vec3 light, float floor, Bounds& bounds) {
  const Vec3 reach = Vec3(glm::abs(toWorld[0]) + glm::abs(toWorld[1]) + glm::abs(toWorld[2])) / 2.f;
  const Vec3 center = toWorld[3];
  const Vec3 slant = -light * std::max(center.y + reach.y - floor, 0.f) / light.y;
  for (const Vec3& corner : {center - reach - kFloorMargin, center + reach + kFloorMargin}) {
    bounds.Add(corner);
    bounds.Add(corner + slant);
  }
}

}  // namespace

std::optional<SoftShadow> SoftShadows::OfSprites(const DrawQueue& queue, const Pass& scene,
                                                 Frame& frame) {
  const auto flats = queue.Flats();
  const auto first = std::find_if(flats.begin(), flats.end(), [](auto& it) { return it.shadow; });
  if (first == flats.end()) return std::nullopt;
  // The first sprite with a shadow sets the offset, blur and colour for all of them.
  const DropShadow::Look& look = first->shadow->GetLook();
  // One reference pixel in clip space: 2 / 1920 by 2 / 1080 in a 1920 x 1080 scene.
  const Vec2 pixel = 2 / kReferenceHeight * static_cast<float>(scene.size.y) / Vec2(scene.size);
  const Vec2Int size = BlurredSize(scene, look.blur);

  Pass shifted = scene;
  // Translating after the projection moves everything equally far on the screen, whatever its
  // depth.
  shifted.viewProjection =
      glm::translate(Mat4(1), Vec3(look.offset * pixel, 0)) * scene.viewProjection;
  // Twice as fine as the blur, so that a slowly moving shadow does not step from texel to texel.
  const TargetId silhouette = BeginSilhouette(shifted, 2 * size, frame);
  Bounds bounds;
  for (const DrawQueue::Flat& flat : flats) {
    if (!flat.shadow) continue;
    frame.Add({&Material::ForSprites(), flat.state.texture}, queue.QuadsOf(flat));
    for (const Quad& quad : queue.QuadsOf(flat)) {
      for (const Vertex& vertex : quad)
        bounds.Add(Project(shifted.viewProjection, vertex.position));
    }
  }

  // The blur reaches 2.5 * 2 = 5 texels, and clip space is 2 wide, hence 10 / size: about 0.03 for
  // 320 texels.
  const Vec2 margin = 2 * kBlurReach * kBlurTexels / Vec2(size);
  const Rect area{glm::clamp(Vec2(bounds.min) - margin, -1.f, 1.f),
                  glm::clamp(Vec2(bounds.max) + margin, -1.f, 1.f)};
  static const Material material("Shadow", BlendMode::Alpha, false);
  SoftShadow shadow{{&material, nullptr, Blur(silhouette, size, area, frame)},
                    MakeQuad(Mat4(1), area, {}, look.color)};
  // The quad is laid out in clip space but drawn with the scene's camera, so its corners go back
  // through the inverse to land on the same spot.
  const Mat4 toWorld = glm::inverse(scene.viewProjection);
  for (Vertex& vertex : shadow.quad) vertex.position = Project(toWorld, vertex.position);
  return shadow;
}

std::optional<SoftShadow> SoftShadows::OfMeshes(const DrawQueue& queue,
                                                const DirectionalLight& light, const Pass& scene,
                                                Frame& frame) {
  const Vec3 direction = scene.lighting.direction;
  // A light that does not point down casts nothing on the floor, and `AddFloorShadowBounds` relies
  // on this check.
  if (queue.ShadowCasters().empty() || light.ShadowColor().a <= 0 || direction.y >= 0) {
    return std::nullopt;
  }
  static const Material flatten("FloorShadow", BlendMode::Opaque);
  const float floor = light.FloorHeight();
  const Vec2Int size = BlurredSize(scene, light.ShadowBlur());
  const TargetId silhouette = BeginSilhouette(scene, 2 * size, frame);
  Bounds bounds;
  // One shape after another, so that casters sharing a mesh are added in a row. A shape missing
  // from this list would cast no shadow.
  for (const Shape shape : {Shape::Box, Shape::Cylinder, Shape::Sphere}) {
    for (const DrawQueue::ShadowCaster& caster : queue.ShadowCasters()) {
      if (caster.shape != shape) continue;
      frame.Add({&flatten, nullptr, {}, Vec4(floor)}, Mesh{shape}, caster.instance);
      AddFloorShadowBounds(caster.instance.toWorld, direction, floor, bounds);
    }
  }

  static const Material material("Shadow");
  // Turns the quad's xy plane into the floor: its y runs along `kForward`, which is why `area`
  // takes z from the bounds.
  const Mat4 onFloor(Vec4(kRight, 0), Vec4(kForward, 0), Vec4(-kUp, 0),
                     Vec4(0, floor + kFloorLift, 0, 1));
  const Rect area{{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}};
  return SoftShadow{{&material, nullptr, Blur(silhouette, size, {Vec2(-1), Vec2(1)}, frame)},
                    MakeQuad(onFloor, area, {}, light.ShadowColor())};
}
