/*
 * Moves an object and fades its sprites through a component that lives only as long as the motion.
 * `Play` adds it and drives `Apply` from 0 to 1, and `End` sets the final state, removes the
 * component and calls back.
 */
#include "workshop/attachments/attachment_slide.h"

#include <algorithm>

#include "foundation/routines/simple_coroutine.h"

namespace Build {

void AttachmentSlide::Play(GameObject& object, const Motion& motion, Callback ended) {
  AttachmentSlide* slide = AddTo<AttachmentSlide>(&object, "AttachmentSlide");
  slide->_motion = motion;
  slide->_ended = std::move(ended);
  const auto renderers = object.GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
  slide->_renderers.assign(renderers.begin(), renderers.end());
  // The first sprite's alpha is the starting point for all of them.
  if (!renderers.empty()) slide->_startAlpha = renderers.front()->GetColor().a;

  // An object that is not on show skips the motion and takes its final state at once.
  if (!object.ActiveInHierarchy()) return slide->End();
  slide->StartRoutine(SimpleCoroutine::MoveTowardsEnumerator(
      CurveTransitions::Default()[motion.curve],
      [slide](float progress) { slide->Apply(std::clamp(progress, 0.f, 1.f)); },
      [slide] { slide->End(); }, motion.seconds));
}

void AttachmentSlide::Stop(GameObject& object) { Destroy(object.GetComponent<AttachmentSlide>()); }

void AttachmentSlide::OnDisable() {
  // Hiding the object midway completes the motion, so it is not left half faded. The check keeps a
  // destroyed component from ending again.
  if (!IsDestroyed()) End();
}

void AttachmentSlide::Apply(float progress) {
  GetTransform().SetLocalPosition(Lerp(_motion.from, _motion.to, progress));
  for (SpriteRenderer* renderer : _renderers) {
    if (!renderer) continue;
    Color color = renderer->GetColor();
    color.a = Lerp(_startAlpha, _motion.alpha, progress);
    renderer->SetColor(color);
  }
}

void AttachmentSlide::End() {
  Apply(1);
  RemoveSelf();
  // Comes last, since the callback may destroy the object, as it does for a fading copy.
  Invoke(_ended);
}

}  // namespace Build
