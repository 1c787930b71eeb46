#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"

/// Tells designers that a muzzle attachment is a silencer.
class Silencer : public Component {};

/// A number that designers may put on an object.
class MarkedObject : public Component {
 public:
  int Order() const { return _order; }

 protected:
  void Describe(Fields& fields) override { fields.Add("_order", _order); }

 private:
  int _order = 0;
};
