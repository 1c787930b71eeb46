/*
 * Refits the sprite when the object is enabled and again in each late frame, from the camera,
 * sprite and depth of that moment.
 */
#include "engine/render/cover_view.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

void CoverView::Describe(Fields& fields) {
  fields.Add("anchor", _anchor);
  fields.Add("stretch", _stretch);
}

void CoverView::Fit() {
  const Camera* camera = Camera::Main();
  const SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
  if (!camera || !renderer || !renderer->GetSprite()) return;

  Transform& transform = GetTransform();
  const float depth = camera->WorldToViewportPoint(transform.Position()).z;
  const auto viewPoint = [&](Vec2 point) { return camera->ViewportToWorldPoint({point, depth}); };
  const Vec2 viewSize(glm::distance(viewPoint({0, 0}), viewPoint({1, 0})),
                      glm::distance(viewPoint({0, 0}), viewPoint({0, 1})));
  const Rect bounds = renderer->GetSprite()->Bounds();
  Vec2 scale = viewSize / bounds.Size();
  // The larger ratio covers both sides: a 4 by 3 sprite in a 16 by 9 view gives 4 and 3, so it
  // grows to 16 by 12.
  if (!_stretch) scale = Vec2(std::max(scale.x, scale.y));

  const Quat rotation = camera->GetTransform().Rotation();
  // The anchor's offset from the scaled sprite's origin. It lies in the view's plane, so moving by
  // it keeps the depth.
  const Vec2 anchor = glm::mix(bounds.min, bounds.max, _anchor) * scale;
  transform.SetLocalScale({scale, 1});
  transform.SetPose(viewPoint(_anchor) - rotation * Vec3(anchor, 0), rotation);
}
