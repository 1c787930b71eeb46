/*
 * Saves persistent components as text in the preferences when they are destroyed, keyed by
 * instance id, and marks instantiated copies.
 */
#include "foundation/bases/mono_behaviour.h"

#include "engine/assets/record_json.h"
#include "engine/preferences/preferences.h"

namespace Game {

void MonoBehaviour::Describe(Fields& fields) { fields.Add("persistant", persistant); }

void MonoBehaviour::OnDestroy() {
  // Cleared before saving, so a repeated call writes nothing.
  if (!std::exchange(persistant, false)) return;
  Preferences::SetString("Save_" + std::to_string(InstanceId()), GetSaveAtPlay());
  Preferences::Flush();
}

std::string MonoBehaviour::GetSaveAtPlay() { return ToJson(*this); }

void MonoBehaviour::MarkInstantiated(GameObject& copy) {
  // An inactive copy stays unmarked, with all its children.
  if (!copy.ActiveSelf()) return;
  for (MonoBehaviour* behaviour : copy.GetComponentsInChildren<MonoBehaviour>()) {
    behaviour->_instantiated = true;
  }
}

}  // namespace Game
