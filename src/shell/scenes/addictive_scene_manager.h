#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

/// A scene that stays loaded beside others and is shown in turn with them.
class IAddictiveScene {
 public:
  virtual ~IAddictiveScene() = default;

  virtual void Show() = 0;
  /// Begins to hide.
  virtual void Hide() = 0;
  /// The scene's name.
  virtual std::string Id() const = 0;
  /// True while any of the scene is still to be seen.
  virtual bool Showing() const = 0;
  virtual void SetInteractable(bool interactable) = 0;
};

/// Hears when its scene is shown and hidden.
class IAddictiveSceneListener {
 public:
  virtual ~IAddictiveSceneListener() = default;

  virtual void OnShow() = 0;
  virtual void OnHide() = 0;
};

/// Switches between the resident scenes. It goes with the scene that holds it.
class AddictiveSceneManager : public Component {
 public:
  /// Scenes and listeners register from their own creation hooks.
  static constexpr int kExecutionOrder = -1;

  /// Null in the destruction hooks of a scene that is being unloaded.
  static Ref<AddictiveSceneManager> Instance() { return _instance; }

  void Register(IAddictiveScene* scene) { scenes.push_back(scene); }
  void RegisterListener(IAddictiveSceneListener* listener, const std::string& scene);
  void UnRegisterListener(IAddictiveSceneListener* listener);

  /// Shows that scene, which becomes interactable once the others have finished hiding.
  void Show(const std::string& id);

 protected:
  void OnCreate() override { _instance = this; }

 private:
  using SceneList = std::vector<Ref<IAddictiveScene>>;

  void Notify(const std::string& scene, void (IAddictiveSceneListener::*hear)());
  static Routine ReleaseWhenHidden(Ref<IAddictiveScene> target, SceneList others);

  static inline Ref<AddictiveSceneManager> _instance;

  SceneList scenes;
  std::map<std::string, std::vector<Ref<IAddictiveSceneListener>>> _scenesVsListeners;
};
