/*
 * Holds the objects from creation to release. They start inert, are filled, and are then brought
 * to life, when their components' activity is brought up to date in execution order. `Destroy`
 * marks things as destroyed and queues them, while their memory stays. `FinishDestruction` runs
 * the last hooks and then frees what was queued, repeating until nothing is left.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/errors.h"
#include "engine/game_time.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/frame_hooks.h"

GameObject& World::CreateInert(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject& object = *owned;
  _objects.emplace(&object, std::move(owned));
  object._transform._parent = parent;
  (parent ? parent->_children : _roots).push_back(&object._transform);
  return object;
}

void World::BringToLife(GameObject& root, Transform* parent) {
  // False keeps the local pose, so the tree is placed relative to its new parent.
  if (parent) return root._transform.SetParent(parent, false);
  root._inert = false;
  root._sceneName = _activeScene;
  root.RefreshActivity();
}

void World::BringSceneToLife(GameObject& holder) {
  // A copy is needed, as each `SetParent` below takes an entry out of the holder's own list.
  const std::vector<Transform*> roots = holder._transform.Children();
  for (Transform* root : roots) {
    root->SetParent(nullptr, false);
    root->GetGameObject()._inert = false;
    root->GetGameObject()._sceneName = holder.Name();
  }
  Destroy(holder);
  // One refresh for all the roots sorts their components together, so execution order holds across
  // the scene and not just within a tree.
  RefreshActivity(roots);
}

void World::RefreshActivity(const std::vector<Transform*>& trees) {
  std::vector<Component*> changed;
  for (Transform* tree : trees) tree->GetGameObject().CollectActivityChanges(changed);
  // Orders 0, -1000, 0 run as -1000 and then the two zeros in the order they were collected, which
  // only a stable sort ensures.
  std::stable_sort(changed.begin(), changed.end(), [](const Component* a, const Component* b) {
    return a->_type->executionOrder < b->_type->executionOrder;
  });
  for (Component* component : changed) component->SyncActivity();
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> roots;
  for (const Transform* root : _roots) {
    if (!root->GetGameObject()._inert) roots.push_back(&root->GetGameObject());
  }
  return roots;
}

void World::Destroy(GameObject& object) {
  if (object.IsDestroyed()) return;
  // Just the top object leaves its list of siblings. Those below stay linked to it and are marked
  // in the walk.
  std::erase(object._transform.Siblings(), &object._transform);
  object.ForEachInTree(Inactive::Include, [this](GameObject& member) {
    for (const auto& component : member._components) Destroy(*component);
    member._transform.MarkDestroyed();
    member.Expire();
    _deadObjects.push_back(&member);
  });
}

void World::Destroy(Component& component) {
  if (component.IsDestroyed()) return;
  if (&component == component._transform) throw InvalidOperation("An object needs its transform");
  component.MarkDestroyed();
  _deadComponents.push_back(&component);
}

void World::DestroyLater(GameObject& object, float delay) {
  _delayed.push_back({&object, Time::Now() + delay});
}

void World::RunDestructionHooks() {
  // The count goes up before the hook runs and the size is read anew each time, because a hook may
  // destroy more components or come back here.
  while (_componentsToldOfDeath < _deadComponents.size()) {
    _deadComponents[_componentsToldOfDeath++]->RunDestructionHooks();
  }
}

void World::FinishDestruction() {
  DestroyDue();
  // Hooks, the locals of ended routines and destructors may each destroy more.
  do {
    RunDestructionHooks();
    Shared<Scheduler>().DropEnded();
    // Dropping routines may have destroyed further components. These must have their hooks run
    // before they are freed, so freeing then waits for another pass.
    if (_componentsToldOfDeath == _deadComponents.size()) FreeDestroyed();
  } while (!_deadComponents.empty() || !_deadObjects.empty());
}

void World::DestroyAll() {
  // Hooks may create new objects, so this goes on until no root is left. `Roots()` leaves out
  // inert trees, which the inner loop takes.
  while (!_roots.empty()) {
    for (GameObject* root : Roots()) Destroy(*root);
    FinishDestruction();
    while (!_roots.empty()) Destroy(_roots.back()->GetGameObject());
  }
  FinishDestruction();
}

void World::DestroyDue() {
  for (const Delayed& delayed : _delayed) {
    if (delayed.object && delayed.time <= Time::Now()) Destroy(*delayed.object);
  }
  // The reference reads as null however its object was destroyed, so entries for objects that died
  // early go too.
  std::erase_if(_delayed, [](const Delayed& delayed) { return !delayed.object; });
}

void World::FreeDestroyed() {
  if (_deadComponents.empty() && _deadObjects.empty()) return;
  Shared<FrameHooks>().ForgetDestroyed();
  // The count and both queues are reset before anything is freed, since destructors may queue
  // more.
  _componentsToldOfDeath = 0;
  const std::vector<GameObject*> objects = std::exchange(_deadObjects, {});
  // Components go before the objects, because each is found through its owner, which must still be
  // in memory.
  for (Component* component : std::exchange(_deadComponents, {})) {
    std::erase_if(component->_gameObject->_components,
                  [component](const auto& owned) { return owned.get() == component; });
  }
  for (const GameObject* object : objects) _objects.erase(object);
}
