#pragma once

#include <string>
#include <vector>

#include "bounce/objects/scene_object.h"
#include "bounce/rewards/reward_info.h"

namespace Game::Bounce {

/// One object of a layout.
struct SceneObjectInfo {
  Vec3 position{0};
  Quat rotation;
  Template<SceneObject> prefab;
  RewardInfoPtr rewardInfo;
};

/// A level's layout.
struct LevelInfo {
  int level = 0;
  int pathCount = 0;
  std::string environmentId;
  std::vector<SceneObjectInfo> sceneObjectInfos;

  /// Without one, the level can't be completed.
  bool HasTarget() const;
};

/// A layout as it is stored. Objects are known only by their type, so each comes back as the first
/// of `prefabs` that has it. What can't be rebuilt throws a `ContentError`.
struct LevelSaveData {
  using Prefabs = std::vector<Template<SceneObject>>;

  struct SceneObjectSaveData {
    Vec3 position{0};
    Vec4 rotation{0, 0, 0, 1};
    std::string objectType;
    int rewardType = 0;
    std::string rewardInfo;

    static SceneObjectSaveData From(const SceneObjectInfo& info);
    SceneObjectInfo ToInfo(const Prefabs& prefabs) const;
    RewardInfoPtr RewardInfo() const;
    void Describe(Fields& fields);
  };

  int level = 0;
  int pathCount = 0;
  std::vector<SceneObjectSaveData> saveDatas;
  std::string environmentId;

  static LevelSaveData From(const LevelInfo& info);
  LevelInfo ToInfo(const Prefabs& prefabs) const;
  void Describe(Fields& fields);
};

}  // namespace Game::Bounce
