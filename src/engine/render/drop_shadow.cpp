/*
 * Keeps enabled shadows in a shared set, which the lookup searches for one that the given
 * transform is below.
 */
#include "engine/render/drop_shadow.h"

#include "engine/assets/fields.h"
#include "engine/scene/enabled_set.h"

const DropShadow* DropShadow::Above(const Transform& transform) {
  const DropShadow* found = nullptr;
  EnabledSet<DropShadow>::ForEach([&](const DropShadow& shadow) {
    // The search runs through the whole set, and the first match stays; with several, the set's
    // order decides, not nearness.
    if (!found && transform.IsBelow(shadow.GetTransform())) found = &shadow;
  });
  return found;
}

void DropShadow::Describe(Fields& fields) {
  fields.Add("offset", _look.offset);
  fields.Add("blur", _look.blur);
  fields.Add("color", _look.color);
}

void DropShadow::OnEnable() { EnabledSet<DropShadow>::Add(*this); }
void DropShadow::OnDisable() { EnabledSet<DropShadow>::Remove(*this); }
