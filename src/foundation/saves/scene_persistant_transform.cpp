/*
 * Collects the instance id, local position, Euler angles and scale of its object into one JSON
 * record. With `_includeChildren` set, a walk over the object's tree adds further entries through
 * the same lambda.
 */
#include "foundation/saves/scene_persistant_transform.h"

#include "engine/assets/record_json.h"

namespace {

struct TransformInfo {
  int instanceId = 0;
  Vec3 position;
  Vec3 eulerAngle;
  Vec3 scale;

  void Describe(Fields& fields) {
    fields.Add("instanceId", instanceId);
    fields.Add("position", position);
    fields.Add("eulerAngle", eulerAngle);
    fields.Add("scale", scale);
  }
};

struct Save {
  std::vector<TransformInfo> infos;

  void Describe(Fields& fields) { fields.Add("infos", infos); }
};

}  // namespace

// The base class describes its own fields before the two switches are added.
void ScenePersistantTransform::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_autoSave", _autoSave);
  fields.Add("_includeChildren", _includeChildren);
}

std::string ScenePersistantTransform::GetSaveAtPlay() {
  Save save;
  const auto add = [&save](const GameObject& object) {
    const Transform& pose = object.GetTransform();
    save.infos.push_back(
        {pose.InstanceId(), pose.LocalPosition(), pose.LocalEulerAngles(), pose.LocalScale()});
  };
  add(GetGameObject());
  // Inactive objects are skipped here, so they get no entry from the walk.
  if (_includeChildren) GetGameObject().ForEachInTree(Inactive::Skip, add);
  return ToJson(save);
}
