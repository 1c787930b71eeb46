#pragma once

#include <vector>

#include "bounce/generation/path.h"
#include "engine/render/line_renderer.h"
#include "foundation/bases/mono_behaviour.h"

namespace Game::Bounce {

/// A designer's aid: the G key draws a fresh set of paths and their targets in the scene's arena.
class LevelPlacementTest : public MonoBehaviour {
 public:
  void Generate() { StartRoutine(GenerateEnumerator()); }

 protected:
  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Routine GenerateEnumerator();
  void Draw(const Path& path, const Points& positions);

  Ref<Transform> _gunPoint;
  Template<> _target;
  Ref<LineRenderer> _lineRendererTest;
  int _count = 10;

  std::vector<Ref<GameObject>> _generatedTargets;
  std::vector<Ref<GameObject>> _generatedRenderers;
};

}  // namespace Game::Bounce
