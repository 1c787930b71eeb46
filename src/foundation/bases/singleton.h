#pragma once

#include <string>

#include "engine/scene/scenes.h"

/// Holds the one instance of `T`: the first to wake up wins and survives scene loads.
template <class T>
class FirstInstance {
 public:
  /// Null until one has woken up, and once that one is destroyed.
  static Ref<T> Instance() { return _instance; }

 protected:
  /// Whether `candidate` became the instance. A later one's whole object is destroyed.
  static bool Claim(T& candidate) {
    if (_instance) {
      Destroy(&candidate.GetGameObject());
      return false;
    }
    _instance = &candidate;
    candidate.GetGameObject().KeepAcrossLoads();
    return true;
  }

 private:
  static inline Ref<T> _instance;
};

/// The base of the single-instance managers, each of which lives on a root object of its own.
template <class T>
class Singleton : public Component, public FirstInstance<T> {
 protected:
  void OnCreate() override {
    if (!FirstInstance<T>::Claim(static_cast<T&>(*this))) return;
    Scenes::Loaded().Add(this, &Singleton::OnLevelFinishedLoading);
    OnInit();
  }

  /// The winning instance's one-time work.
  virtual void OnInit() {}
  virtual void OnLevelFinishedLoading(const std::string& /*scene*/, LoadSceneMode) {}
};
