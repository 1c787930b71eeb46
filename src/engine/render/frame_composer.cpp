/*
 * Turns a camera and an overlay into the ordered passes of a frame. Both entry points reset the
 * one frame and return a reference to it, so a result holds only until the next composition. A
 * view goes straight to the screen, or to an off-screen target first when the post effect has to
 * read it. The overlay comes last, in a pass of its own.
 */
#include "engine/render/frame_composer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/game_time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh/directional_light.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/soft_shadows.h"

namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr float kFullAberration = 0.04f;
/// Shaders' time starts over now and then, before a float grows too coarse for it.
constexpr double kShaderTimePeriod = 3600;

}  // namespace

void FrameComposer::Begin(Vec2Int size) {
  // A size of at least 1 keeps the aspect's division valid. The remainder is taken as a double,
  // before precision is lost: 7205.5 seconds become 5.5.
  _frame.Reset(glm::max(size, 1), static_cast<float>(std::fmod(Time::Now(), kShaderTimePeriod)));
}

const Frame& FrameComposer::ComposeView(const Camera& camera, Vec2Int size) {
  Begin(size);
  AddView(camera, kScreenTarget);
  return _frame;
}

const Frame& FrameComposer::ComposeScreen(Vec2Int size, Overlay& overlay) {
  Begin(size);
  Pass screen{kScreenTarget, _frame.Size()};
  const Camera* camera = Camera::Main();
  const float aberration = PostProcessVolume::CurrentChromaticAberration();
  if (!camera) {
    screen.clear = kBlack;
  } else if (aberration <= 0) {
    AddView(*camera, kScreenTarget);
  } else {
    // Static because the frame keeps a pointer to it after this function returns.
    static const Material effect("ChromaticAberration", BlendMode::Opaque);
    const TargetId view = _frame.NewTarget();
    AddView(*camera, view);
    _frame.BeginPass(screen);
    // The full-target quad replaces every pixel, so the pass needs no clear. An aberration of 0.5
    // reaches the shader as 0.02.
    _frame.Add({&effect, nullptr, view, Vec4(aberration * kFullAberration)}, FullTargetQuad());
  }
  // Overlay units are pixels from the bottom left: on a 1920 by 1080 screen, (1920, 1080) lands on
  // the top right corner. Unless there is no camera, this pass clears nothing and keeps the view
  // beneath it.
  screen.viewProjection = glm::ortho(0.f, Vec2(screen.size).x, 0.f, Vec2(screen.size).y);
  screen.viewProjection[2][2] = 0;  // No depth is too near or too far for the overlay.
  _frame.BeginPass(screen);
  overlay.Submit(_frame);
  return _frame;
}

void FrameComposer::AddView(const Camera& camera, TargetId target) {
  const Vec2 size = _frame.Size();
  // Has to come first: the pass and both shadows below read the gathered queue.
  _queue.Gather(camera, size.x / size.y);
  const DirectionalLight* light = DirectionalLight::Current();
  const Pass pass{.target = target,
                  .size = _frame.Size(),
                  .clear = camera.ClearColor(),
                  .depth = !_queue.MeshBatches().empty(),
                  .invertCulling = camera.InvertCulling(),
                  .viewProjection = _queue.GetView().viewProjection,
                  .eye = _queue.GetView().eye,
                  .lighting = light ? light->GetLighting() : Lighting()};
  // Shadows get the frame before the view's pass begins, because whatever is added later goes into
  // the last pass begun.
  auto spriteShadow = SoftShadows::OfSprites(_queue, pass, _frame);
  const auto meshShadow =
      light ? SoftShadows::OfMeshes(_queue, *light, pass, _frame) : std::nullopt;

  _frame.BeginPass(pass);
  // Opaque meshes come first, so that the shadow falls on them and see-through meshes blend over
  // both.
  AddMeshes(true);
  if (meshShadow) _frame.Add(meshShadow->state, meshShadow->quad);
  AddMeshes(false);
  _frame.Add({&Material::ForLines()}, _queue.Outlines());
  for (const DrawQueue::Flat& flat : _queue.Flats()) {
    // Flats run far to near, so the shared shadow goes in just before the farthest flat that casts
    // it and darkens only what is behind. The reset keeps it from being drawn again.
    if (flat.shadow && spriteShadow) {
      _frame.Add(spriteShadow->state, spriteShadow->quad);
      spriteShadow.reset();
    }
    _frame.Add(flat.state, _queue.QuadsOf(flat));
  }
}

void FrameComposer::AddMeshes(bool opaque) {
  for (const DrawQueue::MeshBatch& batch : _queue.MeshBatches()) {
    if ((batch.material->Blend() == BlendMode::Opaque) != opaque) continue;
    for (const MeshInstance& instance : batch.instances) {
      // Instances of a batch share state and mesh, so the frame merges them into a single draw.
      _frame.Add({batch.material}, batch.mesh, instance);
    }
  }
}
