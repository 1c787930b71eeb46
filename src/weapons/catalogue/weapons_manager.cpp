/*
 * Keeps one shared task per weapon id and runs the template's load behind it. Get and Load put a
 * task in the map and start a routine, which fills in the template when the bundle load ends.
 * Remove takes the task out of the map; if it has no template yet, it waits in a second list, from
 * which Get can take it back and OnFrame clears it.
 */
#include "weapons/catalogue/weapons_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/routines/waits.h"
#include "foundation/assets/bundle_manager.h"
#include "weapons/require.h"

namespace {

void ReleaseTemplate(const WeaponInfosTask& task) {
  // A failed load leaves no template, so there is nothing to release.
  if (task.Prefab()) BundleManager::Release(task.Prefab()->GetGameObject());
}

}  // namespace

std::shared_ptr<IWeaponInfosTask> WeaponsManager::Get(const std::string& weaponId) {
  // Taking back a task that was removed during its load lets the Load below find it in the map and
  // start no second one.
  if (!_gunVsDetailsTasks.contains(weaponId)) Revive(weaponId);
  Load(weaponId);
  const auto found = _gunVsDetailsTasks.find(weaponId);
  return found == _gunVsDetailsTasks.end() ? nullptr : found->second;
}

void WeaponsManager::Load(const std::string& gunId) {
  if (_gunVsDetailsTasks.contains(gunId)) return;
  const auto entry = std::find_if(Weapons().begin(), Weapons().end(),
                                  [&](const WeaponInfos& infos) { return infos.Id() == gunId; });
  if (entry == Weapons().end()) return;
  const Task task = std::make_shared<WeaponInfosTask>(*entry);
  // The task enters the map before its load ends, so later callers share it.
  _gunVsDetailsTasks[gunId] = task;
  StartRoutine(LoadTemplate(task));
}

void WeaponsManager::Remove(const std::string& gunId) {
  const auto found = _gunVsDetailsTasks.find(gunId);
  if (found == _gunVsDetailsTasks.end()) return;
  if (found->second->Prefab()) {
    ReleaseTemplate(*found->second);
  } else {
    // Without a template there is no game object to release yet, so OnFrame does it once the load
    // has ended.
    _waitingToRemoveTasks.push_back(found->second);
  }
  _gunVsDetailsTasks.erase(found);
}

void WeaponsManager::Describe(Fields& fields) {
  Singleton::Describe(fields);
  fields.Add("_weaponsScriptable", _weaponsScriptable);
}

void WeaponsManager::Validate() {
  Require(_weaponsScriptable != nullptr, "_weaponsScriptable must be set");
}

void WeaponsManager::OnFrame() {
  // The predicate runs once per task, so each template is released once, just before its task
  // leaves the list.
  std::erase_if(_waitingToRemoveTasks, [](const Task& task) {
    if (task->IsLoading()) return false;
    ReleaseTemplate(*task);
    return true;
  });
}

void WeaponsManager::Revive(const std::string& weaponId) {
  const auto waiting =
      std::find_if(_waitingToRemoveTasks.begin(), _waitingToRemoveTasks.end(),
                   [&](const Task& task) { return task->Infos().Id() == weaponId; });
  if (waiting == _waitingToRemoveTasks.end()) return;
  _gunVsDetailsTasks[weaponId] = *waiting;
  _waitingToRemoveTasks.erase(waiting);
}

// The task is taken by value, which keeps it alive across the wait even if Remove drops it from
// the map.
Routine WeaponsManager::LoadTemplate(Task task) {
  const AssetHandle load = BundleManager::LoadAsset(task->Infos().Prefab());
  task->SetLoad(load);
  co_await Until([&load] { return load->isDone; });
  task->SetLoad(nullptr);
  if (!load->Succeeded()) {
    Log::Error("Gun Loaded Failed: {}", load->error);
  } else if (Weapon* prefab = load->result->Root().GetComponent<Weapon>()) {
    // The weapon gets a pointer into the task's own copy of the entry, which is valid only as long
    // as the task lives.
    prefab->SetInfos(&task->Infos());
    task->SetPrefab(prefab);
  } else {
    // The asset loaded but has no Weapon on its root. The task will never hold a template to
    // release, so the load is given back here.
    BundleManager::Release(load);
  }
}
