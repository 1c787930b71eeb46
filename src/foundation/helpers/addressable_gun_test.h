#pragma once

#include "engine/assets/fields.h"
#include "engine/routines/waits.h"
#include "engine/scene/instantiate.h"
#include "foundation/assets/bundle_manager.h"

/// For developers: loads one template through the asset loader and puts a copy in the scene.
class AddressableGunTest : public Component {
 protected:
  void Describe(Fields& fields) override { fields.Add("_gunPrefab", _gunPrefab); }
  void OnFirstFrame() override { StartRoutine(LoadAndPlace()); }

 private:
  Routine LoadAndPlace() {
    const AssetHandle load = BundleManager::LoadAsset(_gunPrefab);
    while (!load->isDone) co_await NextFrame();
    if (!load->Succeeded()) throw ContentError(load->error);
    Instantiate(load->result->Root());
  }

  std::string _gunPrefab;
};
