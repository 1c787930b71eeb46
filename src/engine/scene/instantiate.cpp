/*
 * Copies a tree in two passes and then brings it to life. The first pass builds the objects and
 * components and records each original with its copy; the second copies designer fields using that
 * record. The copy stays inert throughout, so its hooks first run in `BringToLife`, with fields
 * and pose in place.
 */
#include "engine/scene/instantiate.h"

#include <utility>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/scene/world.h"
#include "engine/shared.h"

namespace {

class TreeCopier {
 public:
  GameObject& CopyObjects(GameObject& original, Transform* parent) {
    GameObject& copy = Shared<World>().CreateInert(original.Name(), parent);
    copy.SetLayer(original.Layer());
    copy.SetActive(original.ActiveSelf());
    _copies.Add(original, copy);
    CopyTransform(original.GetTransform(), copy.GetTransform());
    original.ForEachComponent<Component>([&](Component& component) {
      // The copy is inert, so adding a component runs no hooks yet.
      Component& added = copy.AddComponent(component.GetComponentType());
      _copies.Add(component, added);
      _components.emplace_back(&component, &added);
    });
    for (Transform* child : original.GetTransform().Children()) {
      CopyObjects(child->GetGameObject(), &copy.GetTransform());
    }
    return copy;
  }

  void CopyFields() {
    // Needs the complete record: a field may refer to an object that is copied later than its own
    // component.
    for (const auto& [original, copy] : _components) {
      Fields from;
      Fields to;
      original->ListFields(from);
      copy->ListFields(to);
      to.CopyFrom(from, _copies);
    }
  }

  Tracked& CopyOf(const Tracked& original) const { return *_copies.Find(&original); }

 private:
  void CopyTransform(const Transform& original, Transform& copy) {
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    _copies.Add(original, copy);
  }

  CopyMap _copies;
  std::vector<std::pair<Component*, Component*>> _components;
};

}  // namespace

Tracked& detail::CopyTree(GameObject& root, const Tracked& wanted, Transform* parent,
                          const WorldPose* pose) {
  // `ForEachComponent` passes over a destroyed component of a live object, so `CopyOf` would have
  // no entry to dereference.
  if (wanted.IsDestroyed()) ThrowAbsent();
  TreeCopier copier;
  // Built without the parent, so the copy does not join the tree being walked even if `parent`
  // lies inside it.
  GameObject& copy = copier.CopyObjects(root, nullptr);
  copier.CopyFields();
  if (pose && parent) {
    // The pose is turned into the future parent's space. With the parent turned 90 degrees about
    // an axis and 120 wanted about the same one, the local turn is 30.
    copy.GetTransform().SetPose(parent->InverseTransformPoint(pose->position),
                                glm::inverse(parent->Rotation()) * pose->rotation);
  } else if (pose) {
    copy.GetTransform().SetPose(pose->position, pose->rotation);
  }
  Shared<World>().BringToLife(copy, parent);
  return copier.CopyOf(wanted);
}
