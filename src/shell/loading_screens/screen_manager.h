#pragma once

#include "foundation/bases/singleton.h"

/// Keeps the stand-alone loading scene's objects on screen until the next scene is there.
class LoadingSceneManager : public Singleton<LoadingSceneManager> {
 public:
  static void UnloadLoadingScene();
};

/// A two-step loader: first the scene "LoadingScreen", then the target, held for a minimum time.
class ScreenManager : public Component {
 public:
  /// `num` is the target's place in the project's list of scenes.
  void GoLoading(int num);

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;

 private:
  static Routine LoadSceneAsync(int buildIndex, float minDuration);

  float m_minDuration = 1.5f;
};
