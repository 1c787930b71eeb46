/*
 * Turns pointer state into press, click and release calls on the object that a ray from the main
 * camera hits first.
 */
#include "engine/physics/collider_presses.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/tell.h"

namespace {

GameObject* ObjectUnderPointer() {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const Camera::Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
  const std::optional<RaycastHit> hit =
      Physics::Raycast(ray.origin, ray.direction, Physics::kUnlimited, camera->CullingMask());
  return hit ? &hit->collider->GetGameObject() : nullptr;
}

}  // namespace

void ColliderPresses::Dispatch() {
  // The old press must end before a new one overwrites `_pressed`, as both may be reported in one
  // call.
  if (Input::PointerReleased()) Release();
  if (!Input::PointerPressed()) return;
  _pressed = ObjectUnderPointer();
  Tell(_pressed, &IPressable::OnPress);
}

void ColliderPresses::Release() {
  // Emptying `_pressed` first means that one press can't be ended twice.
  const Ref<GameObject> pressed = std::exchange(_pressed, nullptr);
  if (!Input::PointerCanceled() && pressed.Get() == ObjectUnderPointer()) {
    Tell(pressed, &IPressable::OnClick);
  }
  Tell(pressed, &IPressable::OnRelease);
}
