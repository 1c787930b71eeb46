/*
 * Turns a level's layout into plain values that can be stored, and back again. A prefab is reduced
 * to its object type and a reward to a type number with a text. On the way back the type is looked
 * up among the prefabs given and the text is parsed.
 */
#include "bounce/generation/level_save_data.h"

#include <algorithm>

#include "bounce/objects/target.h"

namespace Game::Bounce {

bool LevelInfo::HasTarget() const {
  return std::any_of(sceneObjectInfos.begin(), sceneObjectInfos.end(), [](const auto& info) {
    return info.prefab->ObjectType() == Target::kObjectType;
  });
}

LevelSaveData::SceneObjectSaveData LevelSaveData::SceneObjectSaveData::From(
    const SceneObjectInfo& info) {
  const Quat& turn = info.rotation;
  const RewardInfoPtr& reward = info.rewardInfo;
  return {info.position,
          {turn.x, turn.y, turn.z, turn.w},
          info.prefab->ObjectType(),
          static_cast<int>(reward ? reward->GetRewardType() : RewardType::None),
          reward ? reward->Serialize() : ""};
}

SceneObjectInfo LevelSaveData::SceneObjectSaveData::ToInfo(const Prefabs& prefabs) const {
  for (const Template<SceneObject>& prefab : prefabs) {
    if (prefab->ObjectType() != objectType) continue;
    // The stored vector runs x, y, z, w, while Quat takes w first; Vec3(rotation) drops the w.
    return {position, Quat(rotation.w, Vec3(rotation)), prefab, RewardInfo()};
  }
  throw ContentError("no object has the type \"" + objectType + "\"");
}

RewardInfoPtr LevelSaveData::SceneObjectSaveData::RewardInfo() const {
  // The text decides: when it is empty there is no reward, whatever rewardType holds.
  if (rewardInfo.empty()) return nullptr;
  return RewardTypeExtension::Parse(static_cast<RewardType>(rewardType), rewardInfo);
}

void LevelSaveData::SceneObjectSaveData::Describe(Fields& fields) {
  fields.Add("position", position);
  fields.Add("rotation", rotation);
  fields.Add("objectType", objectType);
  fields.Add("rewardType", rewardType);
  fields.Add("rewardInfo", rewardInfo);
}

LevelSaveData LevelSaveData::From(const LevelInfo& info) {
  // The objects come before the environment id here, while LevelInfo has them the other way round,
  // so the two positional lists differ.
  LevelSaveData data{info.level, info.pathCount, {}, info.environmentId};
  for (const SceneObjectInfo& object : info.sceneObjectInfos) {
    data.saveDatas.push_back(SceneObjectSaveData::From(object));
  }
  return data;
}

LevelInfo LevelSaveData::ToInfo(const Prefabs& prefabs) const {
  LevelInfo info{level, pathCount, environmentId, {}};
  for (const SceneObjectSaveData& object : saveDatas) {
    // One unknown type throws out of this loop, so the caller gets a whole layout or none.
    info.sceneObjectInfos.push_back(object.ToInfo(prefabs));
  }
  return info;
}

void LevelSaveData::Describe(Fields& fields) {
  fields.Add("level", level);
  fields.Add("pathCount", pathCount);
  fields.Add("saveDatas", saveDatas);
  fields.Add("environmentId", environmentId);
}

}  // namespace Game::Bounce
