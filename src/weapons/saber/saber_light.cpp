/*
 * Stretches one blade along its x scale and spreads its glow colour to other renderers.
 * `SetNormalized` both shows and stores a length, while a preview goes straight to `ShowLength`,
 * so the stored length can differ from the one on screen. The colour is read from the sprite on
 * the blade's own object.
 */
#include "weapons/saber/saber_light.h"

#include "engine/assets/fields.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "weapons/require.h"

namespace {

constexpr const char* kGlowColor = "_GlowColorSaber";

// A particle system whose render mode is None shows only its trails, so its colour has to go to
// the trail material.
const Asset<Material>& ShownMaterial(const Renderer& renderer) {
  const auto* particles = dynamic_cast<const ParticleSystem*>(&renderer);
  const bool onlyTrails = particles && particles->RenderMode() == ParticleRenderMode::None;
  return onlyTrails ? particles->TrailMaterial() : renderer.GetMaterial();
}

}  // namespace

void SaberLight::SetNormalized(float value) {
  ShowLength(value);
  _normalized = value;
}

void SaberLight::OnColorChange() {
  const Color color = GetComponent<SpriteRenderer>()->GetMaterial()->GetColor(kGlowColor);
  for (const Renderer* renderer : _materialColors) {
    // A renderer without a material is skipped, and the rest still get the colour.
    if (const auto& material = ShownMaterial(*renderer)) material->SetColor(kGlowColor, color);
  }
}

void SaberLight::Describe(Fields& fields) {
  fields.Add("_normalized", _normalized);
  fields.Add("_materialColors", _materialColors);
  fields.Watch("Length", [this] { return GetTransform().LocalScale().x; });
}

void SaberLight::Validate() {
  const auto* own = GetComponent<SpriteRenderer>();
  Require(own && own->GetMaterial(), "a blade needs a sprite renderer with a material");
  for (const Ref<Renderer>& renderer : _materialColors) {
    Require(renderer.As<ParticleSystem>() || renderer.As<SpriteRenderer>(),
            "_materialColors takes only particle systems and sprite renderers");
  }
}

void SaberLight::ShowLength(float length) {
  Vec3 scale = GetTransform().LocalScale();
  scale.x = length;
  GetTransform().SetLocalScale(scale);
}
