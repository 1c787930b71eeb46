/*
 * Turns C++ values into JSON by overwriting the value that the writer points at. Append and Member
 * hand out writers for nested values and pass the style on, so a choice made at the root holds
 * further down.
 */
#include "engine/assets/field_writer.h"

#include <cstdlib>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/scene/game_object.h"

void FieldWriter::Set(bool value) { *_json = value; }
void FieldWriter::Set(int value) { *_json = value; }
void FieldWriter::Set(const std::string& value) { *_json = value; }

// By way of the float's shortest digits, so that 0.1f is written as 0.1.
void FieldWriter::Set(float value) {
  *_json = std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

void FieldWriter::SetNumbers(std::string_view keys, const float* values) {
  for (size_t i = 0; i < keys.size(); ++i) Member(std::string(1, keys[i])).Set(values[i]);
}

void FieldWriter::SetChoice(int value, const char* name) {
  *_json = _style == Style::Readable ? Json(name) : Json(value);
}

void FieldWriter::SetReference(const Tracked* target) {
  // A null target is saved as instance ID 0.
  if (_style == Style::Saved) return Member("instanceID").Set(target ? target->InstanceId() : 0);
  const auto* component = dynamic_cast<const Component*>(target);
  // A component goes by the name of its game object.
  const auto* object =
      component ? &component->GetGameObject() : dynamic_cast<const GameObject*>(target);
  *_json = object ? object->Name() : "";
}

void FieldWriter::BeginArray() { *_json = Json::array(); }
FieldWriter FieldWriter::Append() { return FieldWriter(_json->emplace_back(), _style); }
void FieldWriter::BeginObject() { *_json = Json::object(); }
// A missing key is added, which can move the members already there, so finish with one member's
// writer before asking for the next.
FieldWriter FieldWriter::Member(const std::string& key) {
  return FieldWriter((*_json)[key], _style);
}
