/*
 * Ties the render component types to string names, one template call per type, and keeps no state
 * of its own.
 */
#include "engine/render/components.h"

#include "engine/render/camera.h"
#include "engine/render/cover_view.h"
#include "engine/render/drop_shadow.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh/directional_light.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/particles/trail_renderer.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/world_text.h"
#include "engine/scene/component_registry.h"

void RegisterRenderComponents() {
  // The name is a literal apart from the type, so renaming a class leaves its registered name as
  // it was. A new component type needs both its header above and a line here.
  RegisterComponent<Camera>("Camera");
  RegisterComponent<CoverView>("CoverView");
  RegisterComponent<DirectionalLight>("DirectionalLight");
  RegisterComponent<DropShadow>("DropShadow");
  RegisterComponent<LineRenderer>("LineRenderer");
  RegisterComponent<MeshRenderer>("MeshRenderer");
  RegisterComponent<ParticleSystem>("ParticleSystem");
  RegisterComponent<PostProcessVolume>("PostProcessVolume");
  RegisterComponent<SpriteRenderer>("SpriteRenderer");
  RegisterComponent<TrailRenderer>("TrailRenderer");
  RegisterComponent<WorldText>("WorldText");
}
