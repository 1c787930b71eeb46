/*
 * Builds a level either from its stored layout or from a freshly drawn one. A stored layout is
 * parsed and checked against the present arenas, prefabs and rewards, and any `ContentError` on
 * the way leads to a new layout. A new one places a random arena, draws objects along target paths
 * and is saved once it has a target, so the same level looks the same next time. Both ways end in
 * `Populate`, which creates the objects and raises `SceneObjectCreated` for each.
 */
#include "bounce/generation/level_generator.h"

#include <cmath>

#include "bounce/generation/level_target_placement_generator.h"
#include "bounce/objects/rewardable_scene_object.h"
#include "bounce/rewards/reward_factory.h"
#include "bounce/rewards/reward_info_generator_manager.h"
#include "engine/log.h"
#include "engine/routines/waits.h"
#include "foundation/saves/pref_manager.h"
#include "foundation/utilities/geometry.h"
#include "foundation/utilities/sequences.h"

namespace Game::Bounce {
namespace {

constexpr float kFullestLevel = 100;
constexpr float kArenaSettleSeconds = 0.1f;
constexpr int kMaxLayoutTries = 20;
constexpr float kRotationTolerance = 0.01f;

// The weights need not add up to 1. Weights of 1 and 3 give a draw between 0 and 4, so the second
// entry is three times as likely as the first.
template <class Entry>
Entry PickByWeight(const std::vector<Entry>& entries) {
  float total = 0;
  for (const Entry& entry : entries) total += entry.probability;
  return LinqExtensions::FirstSumMin(
      entries, [](const Entry& entry) { return entry.probability; }, Random::Range(0.f, total));
}

// Throws `ContentError` for a layout that the present content can't carry, which makes the caller
// draw a new one.
void RequirePlayable(const LevelInfo& info, Vec3 arenaCenter, float arenaWidth) {
  if (!info.HasTarget()) throw ContentError("it has no target");
  if (info.pathCount < 1 || info.pathCount > static_cast<int>(info.sceneObjectInfos.size())) {
    throw ContentError("its paths don't fit its objects");
  }
  for (const SceneObjectInfo& object : info.sceneObjectInfos) {
    // In an arena 20 wide, an object may stand up to 10 from the centre. The second test refuses a
    // quaternion whose length is off 1 by more than the tolerance, as it would be no pure
    // rotation.
    if (glm::distance(object.position, arenaCenter) > arenaWidth / 2 ||
        std::abs(glm::length(object.rotation) - 1) > kRotationTolerance) {
      throw ContentError("one of its objects does not stand in the arena");
    }
    const RewardInfoPtr& reward = object.rewardInfo;
    if (reward && !(reward->IsPlausible() && RewardFactory::Instance()->CanCreate(*reward))) {
      throw ContentError("one of its rewards no longer exists");
    }
  }
}

}  // namespace

void LevelGenerator::SceneObjectAndProbability::Describe(Fields& fields) {
  fields.Add("sceneObject", sceneObject);
  fields.Add("probability", probability);
  fields.Add("haveToBeLast", haveToBeLast);
}

void LevelGenerator::EnvironmentAndProbability::Describe(Fields& fields) {
  fields.Add("environment", environment);
  fields.Add("probability", probability);
}

void LevelGenerator::PlacementSettings::Describe(Fields& fields) {
  fields.Add("countMinAndMax", countMinAndMax);
  fields.Add("countRandom", countRandom);
  fields.Add("countCurve", countCurve);
}

int LevelGenerator::PlacementSettings::GetRandCountForLevel(int level) const {
  // With a range of 4 to 10 and a curve value of 0.5 at level 50, the growth is 3 and the count 7,
  // before the random part is added. Levels above 100 read the curve at its end.
  const float share = countCurve.Evaluate(Clamp01(static_cast<float>(level) / kFullestLevel));
  const float growth = share * static_cast<float>(countMinAndMax.y - countMinAndMax.x);
  return countMinAndMax.x + static_cast<int>(std::nearbyint(growth)) +
         VectorExtensions::RandomWithIn(countRandom);
}

void LevelGenerator::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_envPoint", _envPoint);
  fields.Add("_gunPoint", _gunPoint);
  fields.Add("_placementSettings", _placementSettings);
  fields.Add("_probabilities", _probabilities);
  fields.Add("_sceneObjectAndProbabilities", _sceneObjectAndProbabilities);
  fields.Add("_environmentAndProbabilities", _environmentAndProbabilities);
}

Routine LevelGenerator::GenerateLevel(int level) {
  // A failed restore falls through to a new layout, whose save then replaces the unusable one.
  if (IsLevelSaved(level) && RestoreSaveLevel(level)) co_return;
  co_await GenerateNewLevel(level);
}

Routine LevelGenerator::GenerateNewLevel(int level) {
  Log::Debug("GenerateNewLevel");
  for (int i = 0; i < kMaxLayoutTries; ++i) {
    PlaceEnvironment(PickByWeight(_environmentAndProbabilities).environment);
    // Gives the new arena a moment in the scene before the layout is drawn around it.
    co_await Seconds(kArenaSettleSeconds);
    const LevelInfo info = DrawLayout(level);
    // Nothing has been created or saved yet, so the next try only has to replace the arena.
    if (!info.HasTarget()) continue;
    Populate(info);
    SaveLevel(info);
    co_return;
  }
  throw ContentError("no arena has room for a target");
}

LevelInfo LevelGenerator::DrawLayout(int level) const {
  const int count = _placementSettings.GetRandCountForLevel(level);
  Log::Debug("{}", count);
  LevelTargetPlacementGenerator placement(_gunPoint->Position(), _environment->WorldMinX());
  const std::vector<Points>& paths = placement.GenerateTargetPlacementsPaths(count);
  LevelInfo info{level, static_cast<int>(paths.size()), _environment->Id(), {}};
  for (const Points& path : paths) {
    for (const Vec3& position : path) {
      const Quat rotation = AngleAxis(Random::Range(0.f, 360.f), kUp);
      // Compares addresses, not values, so only the real end of the path counts as last, even if
      // an earlier point has the same position.
      info.sceneObjectInfos.push_back(
          GetRandomSceneObjectInfo(position, rotation, &position == &path.back()));
    }
  }
  return info;
}

SceneObjectInfo LevelGenerator::GetRandomSceneObjectInfo(Vec3 position, Quat rotation,
                                                         bool lastInPath) const {
  // A copy, because entries are erased below and the settings must stay whole for the next object.
  std::vector<SceneObjectAndProbability> candidates = _sceneObjectAndProbabilities;
  if (!lastInPath) std::erase_if(candidates, [](const auto& entry) { return entry.haveToBeLast; });
  SceneObjectInfo info{position, rotation, PickByWeight(candidates).sceneObject, nullptr};
  if (Random::Value() < _probabilities.probabilityForRewards) {
    info.rewardInfo = RewardInfoGeneratorManager::Instance()->GenerateRandomReward();
  }
  return info;
}

bool LevelGenerator::RestoreSaveLevel(int level) {
  LevelInfo info;
  try {
    info = GetSavedLevel(level);
    const Template<Environment> arena = EnvironmentOf(info);
    RequirePlayable(info, _envPoint->Position(), arena->Size().x);
    // Comes after the checks, so a refused layout leaves the current arena alone.
    PlaceEnvironment(arena);
  } catch (const ContentError& error) {
    Log::Warning("The stored layout of level {} is made anew: {}", level, error.what());
    return false;
  }
  // Stays outside the `try`, so an error while creating objects is not taken for a bad save and
  // objects are not created twice.
  Populate(info);
  return true;
}

Template<Environment> LevelGenerator::EnvironmentOf(const LevelInfo& info) const {
  for (const EnvironmentAndProbability& entry : _environmentAndProbabilities) {
    // The first match wins if two arenas share an id.
    if (entry.environment->Id() == info.environmentId) return entry.environment;
  }
  throw ContentError("no arena has the id \"" + info.environmentId + "\"");
}

void LevelGenerator::PlaceEnvironment(const Template<Environment>& environment) {
  if (_environment) Destroy(&_environment->GetGameObject());
  _environment = InstantiateObject(environment, _envPoint->Position(), _envPoint->Rotation());
}

void LevelGenerator::Populate(const LevelInfo& info) {
  _pathCount = info.pathCount;
  for (const SceneObjectInfo& object : info.sceneObjectInfos) CreateSceneObject(object);
}

void LevelGenerator::CreateSceneObject(const SceneObjectInfo& info) {
  const Ref<SceneObject> object = InstantiateObject(info.prefab, info.position, info.rotation);
  // A null reward is passed on too; an object of another kind is created without its reward.
  if (auto* holder = object.As<RewardableSceneObject>()) holder->SetRewardInfo(info.rewardInfo);
  // Raised after the reward is set, so listeners see the finished object.
  SceneObjectCreated.Raise(*object);
}

std::string LevelGenerator::GetLevelSaveKey(int level) {
  // Level 12 is stored under "Level_Save_12". Another format would leave existing saves unread.
  return fmt::format("Level_Save_{}", level);
}

bool LevelGenerator::IsLevelSaved(int level) { return PrefManager::HasKey(GetLevelSaveKey(level)); }

void LevelGenerator::SaveLevel(const LevelInfo& levelInfo) {
  PrefManager::SetString(GetLevelSaveKey(levelInfo.level), ToJson(LevelSaveData::From(levelInfo)));
}

LevelInfo LevelGenerator::GetSavedLevel(int level) const {
  if (!IsLevelSaved(level)) return {};
  const std::string text = PrefManager::GetString(GetLevelSaveKey(level));
  Log::Debug("{}", text);
  LevelSaveData::Prefabs prefabs;
  // The prefabs in the present settings are what the stored objects are matched with.
  for (const auto& entry : _sceneObjectAndProbabilities) prefabs.push_back(entry.sceneObject);
  return FromJson<LevelSaveData>(text).ToInfo(prefabs);
}

}  // namespace Game::Bounce
