/*
 * Instantiates the templates listed in one default asset; without that asset `Create` does
 * nothing.
 */
#include "foundation/assets/pre_load_objects.h"

#include "engine/assets/fields.h"
#include "engine/scene/instantiate.h"
#include "foundation/assets/default_asset.h"

namespace Zentar::Essentials::Infos {

Asset<PreLoadObjects> PreLoadObjects::Default() {
  return DefaultAsset<PreLoadObjects>("PreLoadObjects");
}

void PreLoadObjects::Create() {
  const auto list = Default();
  if (!list) return;
  for (const Template<>& object : list->_objects) {
    // Empty entries are passed over and the rest still follow in order.
    if (object) Instantiate(object);
  }
}

void PreLoadObjects::Describe(Fields& fields) { fields.Add("_objects", _objects); }

}  // namespace Zentar::Essentials::Infos
