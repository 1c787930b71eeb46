#pragma once

#include <string>

#include "engine/assets/fields.h"

/// The rule by which an item is unlocked.
struct LockDetails {
  bool preLocked = false;
  int coins = 1000;
  /// Whether rewarded ads unlock it, and how many.
  bool hasVideoUnLock = false;
  int unLockVideoCount = 0;

  void Describe(Fields& fields) {
    fields.Add("preLocked", preLocked);
    fields.Add("coins", coins);
    fields.Add("hasVideoUnLock", hasVideoUnLock);
    fields.Add("unLockVideoCount", unLockVideoCount);
  }
};

/// An item with a unique id.
class IIdentifiable {
 public:
  virtual ~IIdentifiable() = default;
  virtual std::string Id() const = 0;
};

/// An item that may have to be unlocked.
class ILockable : public virtual IIdentifiable {
 public:
  virtual const LockDetails& GetLockDetails() const = 0;
};
