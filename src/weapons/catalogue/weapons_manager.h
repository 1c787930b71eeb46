#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/bases/singleton.h"
#include "weapons/catalogue/guns_scriptable.h"
#include "weapons/catalogue/weapon_infos_task.h"

/// Hands out the catalogue and loads weapon templates by id, one load for all who ask.
class WeaponsManager : public Singleton<WeaponsManager> {
 public:
  const std::vector<WeaponInfos>& Weapons() const { return _weaponsScriptable->Entries(); }

  /// Null for an id that the catalogue lacks.
  std::shared_ptr<IWeaponInfosTask> Get(const std::string& weaponId);
  /// Starts the load ahead of a `Get`.
  void Load(const std::string& gunId);
  /// Gives the template back, for all who hold it: holders are not counted.
  void Remove(const std::string& gunId);

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnFrame() override;

 private:
  using Task = std::shared_ptr<WeaponInfosTask>;

  void Revive(const std::string& weaponId);
  Routine LoadTemplate(Task task);

  Asset<GunsScriptable> _weaponsScriptable;
  std::map<std::string, Task> _gunVsDetailsTasks;
  /// Given back before their loads had ended.
  std::vector<Task> _waitingToRemoveTasks;
};
