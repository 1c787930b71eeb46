/*
 * Imitates a player's circling pointer. Start places the pointer and makes the detector read it in
 * place of the real one, Update turns it a step each frame, and Stop gives the detector its
 * default pointer back.
 */
#include "interaction/automatic/angular_auto_interaction_provider.h"

#include "engine/render/camera.h"

namespace {
// The detector would read half a turn or more as a turn the other way.
constexpr float kLargestTurn = 170;
}  // namespace

Camera& AngularAutoInteractionProvider::GetCamera() const { return *Ref<Camera>(Camera::Main()); }

void AngularAutoInteractionProvider::Start() {
  SetInteracting(true);
  // The pointer must begin off the pivot, or turning it would never move it.
  _mousePosition = PivotOnScreen() - Vec2(0, Radius());
  _interactionDetector->SetMousePointerProvider(this);
  DragStart.Raise(_interactionDetector->TouchGo());
}

void AngularAutoInteractionProvider::Stop() {
  if (_interactionDetector) _interactionDetector->SetMousePointerProvider(nullptr);
  SteadyAutoInteractionProvider::Stop();
}

void AngularAutoInteractionProvider::Update() {
  if (!Interacting() || !_interactionDetector) return;
  // At 360 degrees a second, a frame of half a second asks for 180 and gets 170.
  Turn(glm::clamp(FrameStep(), -kLargestTurn, kLargestTurn));
}

Vec2 AngularAutoInteractionProvider::PivotOnScreen() const {
  return Vec2(GetCamera().WorldToScreenPoint(_interactionDetector->PivotTrans().Position()));
}

void AngularAutoInteractionProvider::Turn(float degrees) {
  const Quat turn = AngleAxis(degrees, _interactionDetector->DetectDirection());
  const Vec2 pivot = PivotOnScreen();
  const Vec2 before = _mousePosition;
  _mousePosition = pivot + Vec2(turn * Vec3(before - pivot, 0));
  // The pointer has moved already, because the detector takes it as the drag's end and subtracts
  // the delta to find its beginning.
  Drag.Raise(_mousePosition - before);
}
