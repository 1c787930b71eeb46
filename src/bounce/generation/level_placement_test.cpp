/*
 * Redraws a sample of target groups on demand. A key press starts a routine that removes the last
 * sample, waits a moment, asks a placement generator for new groups with their paths, and draws
 * each pair in one random colour. What is drawn is remembered in two lists, so that the next run
 * can remove it.
 */
#include "bounce/generation/level_placement_test.h"

#include "bounce/generation/environment.h"
#include "bounce/generation/level_target_placement_generator.h"
#include "engine/input/input.h"
#include "engine/random.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/routines/waits.h"
#include "engine/scene/scenes.h"

namespace Game::Bounce {
namespace {

constexpr float kClearSeconds = 0.3f;

}  // namespace

void LevelPlacementTest::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_gunPoint", _gunPoint);
  fields.Add("_target", _target);
  fields.Add("_lineRendererTest", _lineRendererTest);
  fields.Add("_count", _count);
}

void LevelPlacementTest::OnFrame() {
  if (Input::KeyDown(Key::G)) Generate();
}

Routine LevelPlacementTest::GenerateEnumerator() {
  // Each list is emptied as it is taken, so a run started during the wait below doesn't destroy
  // the same objects again.
  for (GameObject* target : std::exchange(_generatedTargets, {})) Destroy(target);
  for (GameObject* line : std::exchange(_generatedRenderers, {})) Destroy(line);
  co_await Seconds(kClearSeconds);

  const float minX = Scenes::FindAll<Environment>().at(0)->WorldMinX();
  // A generator refuses to run again once it has placed a group, so each run makes its own.
  LevelTargetPlacementGenerator generator(_gunPoint->Position(), minX);
  std::vector<Path> paths;
  const std::vector<Points>& groups = generator.GenerateTargetPlacementsPaths(_count, &paths);
  // A group that found no place is in neither list, so one index serves both.
  for (size_t i = 0; i < groups.size(); ++i) Draw(paths[i], groups[i]);
}

void LevelPlacementTest::Draw(const Path& path, const Points& positions) {
  const Color color{Random::Value(), Random::Value(), Random::Value(), 1};
  const Ref<LineRenderer> line = Instantiate(*_lineRendererTest);
  line->GetGameObject().SetActive(true);
  line->SetPositions(path.points);
  line->SetColors(color, color);
  _generatedRenderers.push_back(&line->GetGameObject());
  for (const Vec3& position : positions) {
    const Quat turn = AngleAxis(Random::Range(0.f, 360.f), kUp);
    const Ref<GameObject> target = Instantiate(_target, position, turn);
    target->GetComponentsInChildren<MeshRenderer>().at(0)->SetColor(color);
    _generatedTargets.push_back(target);
  }
}

}  // namespace Game::Bounce
