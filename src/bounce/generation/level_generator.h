#pragma once

#include "bounce/generation/environment.h"
#include "bounce/generation/level_save_data.h"
#include "engine/animation/curve.h"
#include "engine/scene/event.h"

namespace Game::Bounce {

/// Builds a level: at random on its first visit, and from the stored layout ever after.
class LevelGenerator : public MonoBehaviour {
 public:
  struct SceneObjectAndProbability {
    Template<SceneObject> sceneObject;
    float probability = 0;
    /// May stand only at the end of a path.
    bool haveToBeLast = false;

    void Describe(Fields& fields);
  };

  struct EnvironmentAndProbability {
    Template<Environment> environment;
    float probability = 0;

    void Describe(Fields& fields);
  };

  struct Probabilities {
    float probabilityForRewards = 0;

    void Describe(Fields& fields) { fields.Add("probabilityForRewards", probabilityForRewards); }
  };

  /// How the number of objects grows with the level.
  struct PlacementSettings {
    Vec2Int countMinAndMax{0};
    Vec2Int countRandom{0};
    Curve countCurve;

    int GetRandCountForLevel(int level) const;
    void Describe(Fields& fields);
  };

  /// Raised once the object has its reward.
  Event<SceneObject&> SceneObjectCreated;

  Ref<Environment> GetEnvironment() const { return _environment; }
  int PathCountForThisLevel() const { return _pathCount; }

  Routine GenerateLevel(int level);
  SceneObjectInfo GetRandomSceneObjectInfo(Vec3 position = Vec3(0), Quat rotation = {},
                                           bool lastInPath = false) const;

  static std::string GetLevelSaveKey(int level);
  static bool IsLevelSaved(int level);
  static void SaveLevel(const LevelInfo& levelInfo);
  /// Empty for a level that has not been stored.
  LevelInfo GetSavedLevel(int level) const;

 protected:
  void Describe(Fields& fields) override;

 private:
  Routine GenerateNewLevel(int level);
  LevelInfo DrawLayout(int level) const;
  /// Returns false, with nothing built, for a layout that can't be played.
  bool RestoreSaveLevel(int level);
  Template<Environment> EnvironmentOf(const LevelInfo& info) const;
  void PlaceEnvironment(const Template<Environment>& environment);
  void Populate(const LevelInfo& info);
  void CreateSceneObject(const SceneObjectInfo& info);

  Ref<Transform> _envPoint;
  Ref<Transform> _gunPoint;
  PlacementSettings _placementSettings;
  Probabilities _probabilities;
  std::vector<SceneObjectAndProbability> _sceneObjectAndProbabilities;
  std::vector<EnvironmentAndProbability> _environmentAndProbabilities;

  Ref<Environment> _environment;
  int _pathCount = 0;
};

}  // namespace Game::Bounce
