#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/game_object.h"

/// Owns every object. Game code reaches it through `GameObject`, `Instantiate` and `Destroy`.
class World {
 public:
  /// An object that runs no hooks: part of a template, or of a tree that is still being filled.
  GameObject& CreateInert(std::string name, Transform* parent = nullptr);
  /// Moves an inert tree below `parent`, or to the top of the active scene, and runs its hooks.
  void BringToLife(GameObject& root, Transform* parent);
  /// Makes each child of the inert `holder` a root of the scene of that name, and destroys it.
  void BringSceneToLife(GameObject& holder);
  void RefreshActivity(const std::vector<Transform*>& trees);

  /// The scene that takes new objects without a parent.
  void SetActiveScene(std::string name) { _activeScene = std::move(name); }
  /// The top objects of the loaded scenes and those kept across loads, oldest first.
  std::vector<GameObject*> Roots() const;

  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DestroyLater(GameObject& object, float delay);
  /// Runs the last hooks of what has been destroyed, and leaves its memory.
  void RunDestructionHooks();
  /// Runs those hooks and frees the memory. No game code may be running.
  void FinishDestruction();
  void DestroyAll();

 private:
  friend class Transform;

  struct Delayed {
    Ref<GameObject> object;
    double time;
  };

  void DestroyDue();
  void FreeDestroyed();

  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> _objects;
  std::vector<Transform*> _roots;
  std::string _activeScene = "Untitled";
  std::vector<Delayed> _delayed;
  std::vector<GameObject*> _deadObjects;
  std::vector<Component*> _deadComponents;
  size_t _componentsToldOfDeath = 0;
};
