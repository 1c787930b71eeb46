#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "foundation/assets/curve_transitions.h"
#include "foundation/routines/routine_runner.h"

namespace Build {

/// Slides and fades its object, and then removes itself. Hidden on the way, it skips to the end.
class AttachmentSlide : public RoutineRunner {
 public:
  struct Motion {
    Vec3 from;
    Vec3 to;
    float alpha;
    CurveTransition curve;
    float seconds;
  };

  static void Play(GameObject& object, const Motion& motion, Callback ended = {});
  /// Leaves the object where its slide has brought it.
  static void Stop(GameObject& object);

 protected:
  void OnDisable() override;

 private:
  void Apply(float progress);
  void End();

  Motion _motion{};
  Callback _ended;
  std::vector<Ref<SpriteRenderer>> _renderers;
  float _startAlpha = 0;
};

}  // namespace Build
