/*
 * Ties the engine's own component types to text names and leaves the rendering and interface ones
 * to functions of their own.
 */
#include "engine/components.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/transform.h"
#include "engine/ui/components.h"

void RegisterEngineComponents() {
  // Transform only has its type's name set here; unlike the types below, it does not go through
  // `RegisterComponent`.
  Component::TypeOf<Transform>().name = "Transform";
  RegisterRenderComponents();
  RegisterUiComponents();
  RegisterComponent<AudioSource>("AudioSource");
  RegisterComponent<Animation>("Animation");
  RegisterComponent<Animator>("Animator");
  RegisterComponent<BoxCollider2D>("BoxCollider2D");
  RegisterComponent<BoxCollider>("BoxCollider");
  RegisterComponent<CylinderCollider>("CylinderCollider");
  RegisterComponent<Rigidbody2D>("Rigidbody2D");
  RegisterComponent<Rigidbody>("Rigidbody");
}
