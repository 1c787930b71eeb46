/*
 * Answers text queries about the running game and compares the answers with expected values. A
 * query with a colon reads a preference or a component's field, by way of the JSON that Inspect
 * fills in; one without reads a property of an object. No value means that the object, list entry
 * or screen point is not there, while an unknown name or a wrong form throws. DescribeTree writes
 * the active objects out as an indented list.
 */
#include "hosts/inspection/query.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/record_json.h"
#include "engine/preferences/preference_store.h"
#include "engine/scene/scenes.h"
#include "engine/shared.h"
#include "hosts/inspection/targets.h"
#include "hosts/inspection/words.h"

namespace {

using Reading = std::optional<std::string>;

constexpr const char* kNone = "none";
constexpr double kTolerance = 1e-4;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::string Show(const Json& value) {
  // Strings go without their JSON quotes, so a script compares with on, not "on".
  return value.is_string() ? value.get<std::string>() : value.dump();
}

Json ValuesOf(Component& component) {
  Json values = Json::object();
  Inspect(component, values);
  return values;
}

std::string ReadPreference(const std::string& key) {
  const PreferenceValue* value = Shared<PreferenceStore>().Find(key);
  // A missing preference reads as the text "none", so unlike an absent object it can be compared:
  // `pref:KEY == none` holds.
  if (!value) return kNone;
  return std::visit([](const auto& held) { return fmt::to_string(held); }, *value);
}

/// Follows "field", "field.x", "list.0" or "list.count" into a component's values.
Reading ReadMember(const Json& value, std::string_view path) {
  // The path is used up, so this is the value asked for; a whole list or object reads as its JSON.
  if (path.empty()) return Show(value);
  const size_t dot = path.find('.');
  const std::string key(path.substr(0, dot));
  const std::string_view rest = dot == path.npos ? "" : path.substr(dot + 1);
  if (value.is_array()) {
    if (key == "count") return fmt::to_string(value.size());
    const auto index = static_cast<size_t>(ParseAmount(key));
    // An index past the end reads as absent, while an unknown field name below throws. "list.1.x"
    // goes through "list", then entry 1, then "x".
    return index < value.size() ? ReadMember(value[index], rest) : std::nullopt;
  }
  if (!value.contains(key)) Fail("there is no \"{}\" in {}", key, value.dump());
  return ReadMember(value[key], rest);
}

/// `member` is "Component.field", or "*.field" for whichever component has that field.
Reading ReadComponent(const GameObject& object, const std::string& member) {
  std::vector<std::string> types;
  for (Component* component : object.GetComponents<Component>()) {
    const std::string& type = types.emplace_back(component->TypeName());
    // The dot belongs to the test, or "GunSight.x" would also match a component called Gun. The
    // first component of the type answers.
    if (member.starts_with(type + ".")) {
      return ReadMember(ValuesOf(*component), member.substr(type.size() + 1));
    }
    if (!member.starts_with("*.")) continue;
    const std::string field = member.substr(2);
    const Json values = ValuesOf(*component);
    // Only the first part of the path has to exist here: "*.list.count" looks for a component with
    // "list", and ReadMember follows the rest.
    if (values.contains(field.substr(0, field.find('.')))) return ReadMember(values, field);
  }
  Fail("{} has no {}; its components are {}", object.Path(), member, fmt::join(types, ", "));
}

Reading OwnText(const GameObject& object) {
  for (Component* component : object.GetComponents<Component>()) {
    const Json values = ValuesOf(*component);
    if (values.contains("text") && values["text"].is_string()) return Show(values["text"]);
  }
  return std::nullopt;
}

/// The first text on the object or below it, so that a button reads as its label.
Reading ReadText(GameObject& object) {
  Reading text;
  object.ForEachInTree(Inactive::Skip, [&](GameObject& below) {
    // The walk goes on after a hit, so the test keeps a later text from replacing the first.
    if (!text) text = OwnText(below);
  });
  return text;
}

Reading ReadProperty(const std::string& path, const std::string& property) {
  // These two have an answer even when nothing is found: active is false and count is 0. So
  // `PATH.active == false` holds for an object that does not exist, while its text, x and y are
  // absent.
  if (property == "active" || property == "count") {
    const std::vector<GameObject*> found = FindObjects(path);
    const bool active = !found.empty() && found.front()->ActiveInHierarchy();
    if (property == "active") return fmt::to_string(active);
    return fmt::to_string(active ? found.size() : 0);
  }
  if (property != "text" && property != "x" && property != "y") {
    Fail("an object has active, count, text, x and y, not \"{}\"", property);
  }
  GameObject* object = FindObject(path);
  if (!object) return std::nullopt;
  if (property == "text") return ReadText(*object);
  const std::optional<Vec2> point = ScreenPoint(*object);
  if (!point) return std::nullopt;
  // One decimal is kept, so 12.34 reads as "12.3" and has to be compared as such.
  return fmt::format("{:.1f}", property == "x" ? point->x : point->y);
}

void Describe(const GameObject& object, int depth, std::string& out) {
  // An inactive object hides everything below it too.
  if (!object.ActiveInHierarchy()) return;
  std::vector<std::string> types;
  object.ForEachComponent<Component>([&](Component& part) { types.push_back(part.TypeName()); });
  out += std::string(depth * 2, ' ') + object.Name();
  if (!types.empty()) out += fmt::format(" [{}]", fmt::join(types, " "));
  if (const auto point = ScreenPoint(object)) {
    out += fmt::format(" {},{}", std::lround(point->x), std::lround(point->y));
  }
  // Dumped as JSON, the text gets quotes and a line break in it becomes \n, so it can't split the
  // line.
  if (const Reading text = OwnText(object)) out += " " + Json(*text).dump();
  out += '\n';
  for (const Transform* child : object.GetTransform().Children()) {
    Describe(child->GetGameObject(), depth + 1, out);
  }
}

}  // namespace

Reading ReadQuery(const std::string& query) {
  // The first colon decides, before any dot, so the detail may contain both.
  if (const size_t colon = query.find(':'); colon != query.npos) {
    const std::string subject = query.substr(0, colon);
    const std::string detail = query.substr(colon + 1);
    if (subject == "pref") return ReadPreference(detail);
    const GameObject* object = FindObject(subject);
    return object ? ReadComponent(*object, detail) : std::nullopt;
  }
  // The last dot splits here, so a path may itself contain dots.
  const size_t dot = query.rfind('.');
  if (dot == query.npos) Fail("\"{}\" is no query", query);
  return ReadProperty(query.substr(0, dot), query.substr(dot + 1));
}

bool Compare(const std::string& actual, const std::string& comparison,
             const std::string& expected) {
  const auto left = ToNumber(actual);
  const auto right = ToNumber(expected);
  const bool numbers = left && right;
  // Two numbers are equal within the tolerance, so "1.0" equals "1"; anything else must match
  // letter for letter.
  const bool equal = numbers ? std::abs(*left - *right) <= kTolerance : actual == expected;
  if (comparison == "==") return equal;
  if (comparison == "!=") return !equal;
  if (comparison == "contains") return actual.find(expected) != actual.npos;
  // The four order comparisons are false unless both sides are numbers. Near equality comes first:
  // 1 is not less than 1.00005, but it is <= to it.
  if (comparison == "<") return numbers && !equal && left < right;
  if (comparison == ">") return numbers && !equal && left > right;
  if (comparison == "<=") return numbers && (equal || left < right);
  if (comparison == ">=") return numbers && (equal || left > right);
  Fail("\"{}\" is none of == != < <= > >= contains", comparison);
}

std::string DescribeTree() {
  std::string out;
  for (const GameObject* root : Scenes::Roots()) Describe(*root, 0, out);
  return out;
}
