/*
 * Adds a dust gate to the magazine-fed gun: the gate joins the list of parts, and any movement of
 * the bolt handle opens it.
 */
#include "weapons/guns/american_riffle.h"

#include "engine/assets/fields.h"
#include "weapons/require.h"

std::vector<GunPart*> AmericanRiffle::GunParts() const {
  std::vector<GunPart*> parts = GunWithMagazine::GunParts();
  parts.push_back(_bulletGate);
  return parts;
}

void AmericanRiffle::Describe(Fields& fields) {
  GunWithMagazine::Describe(fields);
  fields.Add("_bulletGate", _bulletGate);
  fields.Add("_safetySwitch", _safetySwitch);
}

void AmericanRiffle::Validate() {
  GunWithMagazine::Validate();
  // Gun accepts a missing bolt, but OnInitEnumerator here subscribes to it without a check.
  Require(HasLoad() && _bulletGate, "boltCarrier and _bulletGate must be set");
}

Routine AmericanRiffle::OnInitEnumerator() {
  GetBoltCarrier()->HandleMoved.Add(this, [this](float) {
    if (!_bulletGate->Open()) _bulletGate->SetOpen(true);
  });
  return GunWithMagazine::OnInitEnumerator();
}
