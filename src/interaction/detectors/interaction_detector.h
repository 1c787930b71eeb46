#pragma once

#include "engine/scene/game_object.h"
#include "interaction/input/interaction_provider.h"
#include "interaction/input/intractable.h"

class Camera;

/// Claims the drags that begin on one object. It starts switched off.
class InteractionDetector : public Tracked, public IIntractable {
 public:
  Event<IIntractable&> InteractionStart;
  Event<IIntractable&> InteractionEnd;

  InteractionDetector(GameObject* touchGo, Transform* target, IInteractionProvider* provider);
  InteractionDetector(GameObject* touchGo, IInteractionProvider* provider)
      : InteractionDetector(touchGo, nullptr, provider) {}
  InteractionDetector(const InteractionDetector&) = delete;
  InteractionDetector& operator=(const InteractionDetector&) = delete;

  IInteractionProvider* InteractionProvider() const { return _interactionProvider; }
  /// Ignored during a drag. A drag whose provider has died ends here.
  void SetInteractionProvider(IInteractionProvider* provider) override;
  bool IsInInteraction() const override { return _isInInteraction; }
  bool EnableInteraction() const override { return _enableInteraction; }
  /// Switching off stops later claims only: a drag under way runs to its end.
  void SetEnableInteraction(bool enable) override;
  void Dispose() { SetInteractionProvider(nullptr); }

  GameObject* TouchGo() const { return _touchGo; }
  void SetTouchGo(GameObject* touchGo) { _touchGo = touchGo; }
  /// What drags are measured against: the touch object, unless another is set.
  Transform& TargetTransform() const;
  void SetTargetTransform(Transform* target) { _targetTransform = target; }
  /// The main camera as of construction, or its successor.
  Camera& GetCamera() const;

 protected:
  virtual void OnDragStart() {}
  virtual void OnDrag(Vec2 /*delta*/) {}
  virtual void OnDragEnd(Vec2 /*speed*/) { SetIsInInteraction(false); }
  void SetIsInInteraction(bool value);

  /// Whether a move on screen is long enough to count.
  static bool IsMove(Vec2 delta);
  /// The world point under a screen point, as far from the camera as the target is.
  Vec3 PointAtTargetDepth(Vec2 screenPoint) const;

 private:
  void Listen(bool listen);
  void OnProviderDragStart(GameObject* touched);

  Ref<IInteractionProvider> _interactionProvider;
  Ref<GameObject> _touchGo;
  mutable Ref<Transform> _targetTransform;
  mutable Ref<Camera> _camera;
  bool _isInInteraction = false;
  bool _enableInteraction = false;
};
