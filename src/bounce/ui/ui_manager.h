#pragma once

#include <vector>

#include "bounce/scene_instance.h"
#include "foundation/bases/mono_behaviour.h"
#include "foundation/panels/show_hidable.h"

namespace Game::Bounce {

/// Opens each of the mini-game's panels when its moment comes.
class UIManager : public MonoBehaviour, public SceneInstance<UIManager> {
 public:
  /// The first panel that is a `T`, or null.
  template <class T>
  T* GetPanel() const {
    for (const Ref<ShowHidable>& panel : _panels) {
      if (T* match = panel.As<T>()) return match;
    }
    return nullptr;
  }

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override { BecomeInstance(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

 private:
  void LevelManagerOnGameStarted();
  void LevelManagerOnLevelCompleted();
  void LevelManagerOnLevelFailed() { StartRoutine(LevelFailedEnumerator()); }
  Routine LevelCompletedEnumerator();
  Routine LevelFailedEnumerator();

  std::vector<Ref<ShowHidable>> _panels;
};

}  // namespace Game::Bounce
