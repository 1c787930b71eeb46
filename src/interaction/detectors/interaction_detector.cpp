/*
 * Follows a provider's drags from claim to release. While enabled it listens for DragStart, and a
 * drag on its touch object makes it subscribe to Drag and DragEnd as well. SetIsInInteraction is
 * the one place that changes this state, and it raises the start and end events.
 */
#include "interaction/detectors/interaction_detector.h"

#include "engine/render/camera.h"

namespace {
// Compared with a squared length, so the shortest move that counts is about 0.003 pixels.
constexpr float kSmallestSquaredMove = 1e-5f;
}

InteractionDetector::InteractionDetector(GameObject* touchGo, Transform* target,
                                         IInteractionProvider* provider)
    : _interactionProvider(provider),
      _touchGo(touchGo),
      _targetTransform(target),
      _camera(Camera::Main()) {}

void InteractionDetector::SetInteractionProvider(IInteractionProvider* provider) {
  // The reference empties when its provider dies, and then no DragEnd can come, so the drag is
  // ended here. With a live provider the next line refuses the change.
  if (_isInInteraction && !_interactionProvider) OnDragEnd(Vec2(0));
  if (_isInInteraction) return;
  // Leaves the old provider before the reference to it is replaced; the new one is joined only if
  // interaction is enabled.
  Listen(false);
  _interactionProvider = provider;
  Listen(_enableInteraction);
}

void InteractionDetector::SetEnableInteraction(bool enable) {
  if (enable == _enableInteraction) return;
  _enableInteraction = enable;
  Listen(enable);
}

Transform& InteractionDetector::TargetTransform() const {
  if (!_targetTransform) _targetTransform = &_touchGo->GetTransform();
  return *_targetTransform;
}

Camera& InteractionDetector::GetCamera() const {
  if (!_camera) _camera = Camera::Main();
  return *_camera;
}

void InteractionDetector::SetIsInInteraction(bool value) {
  // Stops a repeated start from subscribing twice, and a repeated end from raising InteractionEnd
  // again.
  if (value == _isInInteraction) return;
  _isInInteraction = value;
  if (value) {
    // The base OnDragEnd is what closes the interaction, so an override must call it or clear the
    // state itself.
    _interactionProvider->DragEnd.Add(this, &InteractionDetector::OnDragEnd);
    _interactionProvider->Drag.Add(this, &InteractionDetector::OnDrag);
    OnDragStart();
    InteractionStart.Raise(*this);
    return;
  }
  if (_interactionProvider) {
    _interactionProvider->DragEnd.Remove(this);
    _interactionProvider->Drag.Remove(this);
  }
  InteractionEnd.Raise(*this);
}

bool InteractionDetector::IsMove(Vec2 delta) { return SqrLength(delta) >= kSmallestSquaredMove; }

Vec3 InteractionDetector::PointAtTargetDepth(Vec2 screenPoint) const {
  const Camera& camera = GetCamera();
  // The straight distance to the target serves as the depth for the conversion.
  const float depth = glm::distance(TargetTransform().Position(), camera.GetTransform().Position());
  return camera.ScreenToWorldPoint(Vec3(screenPoint, depth));
}

void InteractionDetector::Listen(bool listen) {
  if (!_interactionProvider) return;
  if (listen) {
    _interactionProvider->DragStart.Add(this, &InteractionDetector::OnProviderDragStart);
  } else {
    _interactionProvider->DragStart.Remove(this);
  }
}

void InteractionDetector::OnProviderDragStart(GameObject* touched) {
  if (touched == TouchGo() && _interactionProvider) SetIsInInteraction(true);
}
