#pragma once

#include "foundation/bases/mono_behaviour.h"

/// Leaves the local poses of its object, and of those below it, as its snapshot.
class ScenePersistantTransform : public Game::MonoBehaviour {
 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override { persistant = _autoSave; }
  std::string GetSaveAtPlay() override;

 private:
  bool _autoSave = true;
  bool _includeChildren = true;
};
