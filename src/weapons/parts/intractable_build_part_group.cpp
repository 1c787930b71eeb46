/*
 * Makes several variants of a part look like one to the gun. State is read from the first active
 * variant, and the events of the variants are raised again with the group as sender. The provider
 * goes to every variant, but the on/off state goes to the active one.
 */
#include "weapons/parts/intractable_build_part_group.h"

#include "engine/assets/fields.h"
#include "engine/errors.h"

IInteractionProvider* IntractableBuildPartGroup::InteractionProvider() const {
  // SetInteractionProvider gives all variants the same provider, so the first can answer for them.
  return gunParts.empty() ? nullptr : gunParts.front()->InteractionProvider();
}

void IntractableBuildPartGroup::SetInteractionProvider(IInteractionProvider* provider) {
  for (const auto& part : gunParts) part->SetInteractionProvider(provider);
}

void IntractableBuildPartGroup::SetEnableInteraction(bool enable) {
  _enableInteraction = enable;
  if (IntractableGunPart* part = ActivePart()) part->SetEnableInteraction(enable);
}

bool IntractableBuildPartGroup::IsInInteraction() const {
  return ActivePart() && ActivePart()->IsInInteraction();
}

bool IntractableBuildPartGroup::IsInTransition() const {
  return ActivePart() && ActivePart()->IsInTransition();
}

void IntractableBuildPartGroup::Describe(Fields& fields) {
  IntractableGunPart::Describe(fields);
  fields.Add("gunParts", gunParts);
}

void IntractableBuildPartGroup::OnFirstFrame() {
  for (const auto& part : gunParts) {
    // The group subscribes to inactive variants too, so that a change of variant needs no new
    // subscriptions.
    part->InteractionStart.Add(this, [this](IIntractable& sender) {
      RequireActive(sender);
      InteractionStart.Raise(*this);
    });
    part->InteractionEnd.Add(this, [this](IIntractable& sender) {
      RequireActive(sender);
      InteractionEnd.Raise(*this);
    });
    part->TransitionStateChanged.Add(this, [this](IIntractableGunPart& sender, bool value) {
      RequireActive(sender);
      TransitionStateChanged.Raise(*this, value);
    });
  }
}

// The group holds no interaction or transition state of its own; both are derived from the active
// variant.
void IntractableBuildPartGroup::SetInInteraction(bool) { throw NotImplemented(); }

void IntractableBuildPartGroup::SetInTransition(bool) { throw NotImplemented(); }

IntractableGunPart* IntractableBuildPartGroup::ActivePart() const {
  for (const auto& part : gunParts) {
    // With two active variants, the earlier in the list wins.
    if (part->GetGameObject().ActiveSelf()) return part;
  }
  return nullptr;
}

void IntractableBuildPartGroup::RequireActive(const IIntractable& sender) const {
  // With no active variant this compares against null, so every sender is refused.
  if (&sender != ActivePart()) throw InvalidOperation("Only the active variant can be worked");
}
