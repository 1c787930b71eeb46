#pragma once

#include <string>

#include "weapons/weapon.h"

/// For scripts: shows the catalogue's weapon `id` as the object "weapon", unloaded and ready for
/// the finger, and counts what a gun does.
class WeaponStand : public Component {
 protected:
  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  struct Counts {
    int fired = 0;
    /// Live rounds only.
    int ejected = 0;
    int refused = 0;
    int reloads = 0;
  };

  Routine Show();
  void CountEvents();

  std::string id;
  std::string _shownId;
  Ref<Weapon> _weapon;
  Counts _counts;
  bool _ready = false;
};
