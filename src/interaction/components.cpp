/*
 * Enters the interaction components in the registry, each under a string of its own. The strings
 * are independent of the class names, so renaming a class does not change its registered name.
 */
#include "interaction/components.h"

#include "engine/scene/component_registry.h"
#include "interaction/camera/auto_camera_sizer.h"
#include "interaction/camera/camera_controller.h"
#include "interaction/camera/mirror_flip_camera.h"
#include "interaction/camera/tracker_game_object.h"
#include "interaction/input/input_controller.h"

void RegisterInteractionComponents() {
  RegisterComponent<AutoCameraSizer>("AutoCameraSizer");
  RegisterComponent<CameraController>("CameraController");
  RegisterComponent<InputController>("InputController");
  RegisterComponent<MirrorFlipCamera>("MirrorFlipCamera");
  RegisterComponent<TrackerGameObject>("TrackerGameObject");
}
