#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "foundation/bases/mono_behaviour.h"
#include "foundation/items/lockable.h"
#include "weapons/weapon.h"

namespace Build {

/// One aspect of a weapon's dressing. Its id is the key under which it is saved.
class IPartBuilder : public virtual IIdentifiable {
 public:
  virtual std::string ToSave() = 0;
};

/// One of the things that an itemable builder offers.
class IBuilderItem : public ILockable {};

/// A builder that offers a list of things.
class IItemablePartBuilder : public virtual IPartBuilder {
 public:
  virtual std::vector<IBuilderItem*> Items() = 0;
};

/// The base of the builders that a `WeaponBuilder` restores and saves.
class PartBuilder : public Game::MonoBehaviour, public virtual IPartBuilder {
 public:
  /// Raised after the builder's state has changed.
  Event<IPartBuilder&> Updated;

  std::string Id() const override { return _weapon->Id() + id; }
  Weapon* GetWeapon() const { return _weapon; }
  virtual void SetWeapon(Weapon* weapon) { _weapon = weapon; }
  virtual void Init() {}
  /// A text that is empty, or not of this builder's kind, leaves the weapon as it is.
  virtual void Restore(const std::string& json) = 0;

 protected:
  void Describe(Fields& fields) override {
    MonoBehaviour::Describe(fields);
    fields.Add("id", id);
  }

 private:
  /// Unique within the weapon.
  std::string id;
  Ref<Weapon> _weapon;
};

class ItemablePartBuilder : public PartBuilder, public IItemablePartBuilder {};

/// A builder that is locked or unlocked as a whole.
class FeaturePartBuilder : public PartBuilder, public ILockable {
 public:
  const LockDetails& GetLockDetails() const override { return lockDetails; }

 protected:
  void Describe(Fields& fields) override {
    PartBuilder::Describe(fields);
    fields.Add("lockDetails", lockDetails);
  }

 private:
  LockDetails lockDetails;
};

}  // namespace Build
