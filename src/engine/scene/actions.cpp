/*
 * Turns text such as "door.Open(2)" into calls on components. `Read` resolves each entry to a
 * component once and fails on a name nobody lists, while `Invoke` asks that component for the
 * action again at each call. Both go through `Find`, which has the component list its actions to a
 * collector that keeps only the wanted one.
 */
#include "engine/scene/actions.h"

#include <cstdlib>

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"

Actions::Action Actions::Find(Component& component, std::string_view name) {
  Actions actions(name);
  // When a name is listed twice the later `Add` wins, so an override that calls its base first
  // replaces the base's action.
  component.ListActions(actions);
  return std::move(actions._found);
}

Component* Actions::FindOwner(const GameObject& object, std::string_view name) {
  for (Component* component : object.GetComponents<Component>()) {
    if (Find(*component, name)) return component;
  }
  return nullptr;
}

ActionCall ActionCall::Parse(std::string_view text) {
  const size_t bracket = text.find('(');
  if (bracket == std::string_view::npos) return {std::string(text)};
  // For "Open(2)" this holds "2)"; `strtof` stops at the bracket and gives 2. Text without a
  // number gives 0.
  const std::string argument(text.substr(bracket + 1));
  return {std::string(text.substr(0, bracket)), std::strtof(argument.c_str(), nullptr)};
}

void BoundActions::Invoke() const {
  for (const Binding& binding : _bindings) {
    if (binding.target) Actions::Find(*binding.target, binding.call.name)(binding.call.argument);
  }
}

void BoundActions::Read(const FieldReader& reader) {
  _bindings.clear();
  if (!reader.IsArray()) return ReadOne(reader);
  for (size_t i = 0; i < reader.Size(); ++i) ReadOne(reader.At(i));
}

void BoundActions::ReadOne(const FieldReader& reader) {
  const std::string text = reader.AsString();
  // Searching leftwards from the bracket keeps the point in "door.Open(2.5)" from being taken for
  // the separator. Without a bracket the whole text is searched.
  const size_t dot = text.rfind('.', text.find('('));
  if (dot == std::string::npos) reader.Fail("expected \"object.Action\"");
  const GameObject& object = reader.FindObject(dot == 0 ? "." : text.substr(0, dot));
  ActionCall call = ActionCall::Parse(std::string_view(text).substr(dot + 1));
  Component* target = Actions::FindOwner(object, call.name);
  if (!target) reader.Fail(object.Path() + " has no action \"" + call.name + "\"");
  _bindings.push_back({target, std::move(call)});
}

void BoundActions::Write(FieldWriter writer) const {
  writer.BeginArray();
  for (const Binding& binding : _bindings) writer.Append().Set(binding.call.name);
}

void BoundActions::Repoint(const CopyMap& copies) {
  for (Binding& binding : _bindings) binding.target = copies.Repoint(binding.target);
}
