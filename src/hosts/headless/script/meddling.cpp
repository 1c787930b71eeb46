/*
 * Changes the running game on behalf of a script: it finds an object by its path and sets a field
 * or its active flag, or calls one of its actions; preferences are written directly. Both entry
 * points first split their text, and a missing part or object throws.
 */
#include "hosts/headless/script/meddling.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/fields.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/actions.h"
#include "hosts/inspection/targets.h"

namespace {

GameObject& ObjectAt(const std::string& path) {
  GameObject* object = FindObject(path);
  if (!object) throw std::runtime_error("there is no object \"" + path + "\"");
  return *object;
}

// The character at `place` is dropped: "Gun.ammo" split at 3 gives "Gun" and "ammo".
std::pair<std::string, std::string> SplitAt(const std::string& text, size_t place) {
  if (place == text.npos) throw std::runtime_error("\"" + text + "\" lacks its last part");
  return {text.substr(0, place), text.substr(place + 1)};
}

void WritePreference(const std::string& key, const Json& value) {
  // Whole numbers are tested first, because is_number holds for them too: 5 is stored as an int,
  // 5.0 as a float.
  if (value.is_number_integer()) return Preferences::SetInt(key, value.get<int>());
  if (value.is_number()) return Preferences::SetFloat(key, value.get<float>());
  Preferences::SetString(key, value.is_string() ? value.get<std::string>() : value.dump());
}

void WriteField(GameObject& object, const std::string& member, const Json& value) {
  const auto [type, field] = SplitAt(member, member.find('.'));
  for (Component* component : object.GetComponents<Component>()) {
    if (component->TypeName() != type) continue;
    Json change;
    change[field] = value;
    Fields fields;
    component->ListFields(fields);
    return fields.Read(FieldReader(change, type, &object));
  }
  throw std::runtime_error(object.Path() + " has no " + type);
}

}  // namespace

void WriteQuery(const std::string& query, const std::string& value) {
  // What is not valid JSON is taken as plain text: 12 becomes a number, abc a string, and "12" in
  // its quotes a string again.
  const Json json = Json::accept(value) ? Json::parse(value) : Json(value);
  if (const size_t colon = query.find(':'); colon != query.npos) {
    const auto [subject, detail] = SplitAt(query, colon);
    if (subject == "pref") return WritePreference(detail, json);
    return WriteField(ObjectAt(subject), detail, json);
  }
  const auto [path, property] = SplitAt(query, query.rfind('.'));
  if (property != "active") throw std::runtime_error("of an object, only active can be set");
  ObjectAt(path).SetActive(json.get<bool>());
}

void CallAction(const std::string& action) {
  // The dot is searched backwards from the bracket, so one in the argument does not count:
  // "Door.Open(2.5)" gives "Door" and "Open(2.5)".
  const auto [path, name] = SplitAt(action, action.rfind('.', action.find('(')));
  const ActionCall call = ActionCall::Parse(name);
  Component* owner = Actions::FindOwner(ObjectAt(path), call.name);
  if (!owner) throw std::runtime_error(path + " has no action " + call.name);
  Actions::Find(*owner, call.name)(call.argument);
}
