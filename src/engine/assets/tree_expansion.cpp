/*
 * Expands a template's JSON into a plain tree in four steps: merge what it extends, fill in
 * parameters, reject unused ones and multiply repeated children. Filling comes before repeating,
 * so that a count or step may itself be a parameter. `ParameterOfField` does only the merge,
 * because it looks for the parameter names that filling would replace.
 */
#include "engine/assets/tree_expansion.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/content_index.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/shared.h"

namespace {

using Parameters = std::map<std::string, Json>;

/// An object that outgrows its room copies its members, with all that is below them, so make room
/// by moving them.
void Reserve(Json& object, size_t size) {
  auto& members = object.get_ref<Json::object_t&>();
  if (size <= members.capacity()) return;
  Json::object_t roomy;
  roomy.reserve(size);
  // Keys are copied, but values are moved, so the trees below them stay where they are.
  for (auto& [key, value] : members) roomy.emplace_back(key, std::move(value));
  members.swap(roomy);
}

/// The name in a text that is all one parameter, "$name".
std::optional<std::string> WholeParameter(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  // A letter must follow the dollar sign, so "$5" stays ordinary text and "${name}" is left to
  // `FillText`.
  if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1]))) {
    return std::nullopt;
  }
  return text.substr(1);
}

/// The name of the copy of that number that a "repeat" makes, and the name it was made from.
std::string CopyName(const std::string& name, int number) {
  // "Coin" and 2 give "Coin-2".
  return name + "-" + std::to_string(number);
}
// A name without a hyphen comes back whole.
std::string CopiedName(const std::string& copy) { return copy.substr(0, copy.rfind('-')); }

/// The child of that name, or the one whose "repeat" made it.
const Json* ChildOf(const Json& object, const std::string& name) {
  const auto children = object.find("children");
  if (children == object.end() || !children->is_object()) return nullptr;
  // An exact match goes first, so a child really named "Door-2" is not taken for a copy of "Door".
  if (const auto child = children->find(name); child != children->end()) return &*child;
  const auto copied = children->find(CopiedName(name));
  return copied != children->end() && copied->contains("repeat") ? &*copied : nullptr;
}

// Merges key by key where both sides are objects; anything else, arrays and null included,
// replaces the base. {"a": 1, "b": {"c": 2}} changed by {"b": {"d": 3}} gives {"a": 1, "b": {"c":
// 2, "d": 3}}.
void MergeInto(Json& base, Json&& changes) {
  if (!base.is_object() || !changes.is_object()) {
    base = std::move(changes);
    return;
  }
  // Room for the case where no key is shared, so that the loop never makes the base grow.
  Reserve(base, base.size() + changes.size());
  for (auto change = changes.begin(); change != changes.end(); ++change) {
    // A key new to the base starts as null here and so takes the change whole.
    MergeInto(base[change.key()], std::move(*change));
  }
}

// Holds the state of one expansion: the bases merged so far and the parameter names used.
// `RejectUnusedParameters` means something only after `FillObject` has recorded those names.
class Expander {
 public:
  explicit Expander(const FieldReader& source) : _source(source) {}

  Json MergeBases(Json object) {
    // Null is kept, so that it can replace a child that the base supplies.
    if (object.is_null()) return object;
    if (!object.is_object()) _source.Fail("expected an object in place of " + object.dump());
    if (const auto children = object.find("children"); children != object.end()) {
      // Children are merged with their own bases first, so what a child extends overrides the
      // child of that name in its parent's base.
      for (Json& child : *children) child = MergeBases(std::move(child));
    }
    if (!object.contains("extends")) return object;
    // This is a copy; the merged base stays intact for others that extend it.
    Json merged = Base(FieldReader(object, _source.Place()).Member("extends").AsString());
    object.erase("extends");
    MergeInto(merged, std::move(object));
    return merged;
  }

  // `parameters` is passed by value, so what an object adds reaches its descendants but not its
  // siblings.
  void FillObject(Json& object, Parameters parameters) {
    if (!object.is_object()) return;
    if (const auto own = object.find("params"); own != object.end()) {
      if (!own->is_object()) _source.Fail("\"params\" must be an object");
      // Filled from the outer parameters before its own are added, so {"size": "$size"} passes the
      // outer size on.
      Fill(*own, parameters);
      for (auto given = own->begin(); given != own->end(); ++given)
        parameters[given.key()] = *given;
      // Erasing invalidates iterators, so the walk over the members begins only afterwards.
      object.erase(own);
    }
    for (auto member = object.begin(); member != object.end(); ++member) {
      if (member.key() != "children") {
        Fill(*member, parameters);
      } else {
        // A child may have params of its own, so it needs `FillObject` and not a plain `Fill`.
        for (Json& child : *member) FillObject(child, parameters);
      }
    }
  }

  /// Puts NAME-1, NAME-2 ... in the place of each child that has a "repeat".
  void RepeatChildren(Json& object) const {
    if (!object.contains("children")) return;
    Json children = Json::object();
    Reserve(children, object["children"].size());
    for (auto child = object["children"].begin(); child != object["children"].end(); ++child) {
      // Inner repeats are expanded first, so each copy made below already contains them.
      RepeatChildren(*child);
      if (child->contains("repeat")) {
        AddCopies(children, child.key(), std::move(*child));
      } else {
        children[child.key()] = std::move(*child);
      }
    }
    object["children"] = std::move(children);
  }

  /// A param that the file gives and that nothing filled is most likely misspelt. Those of its
  /// bases are left alone, as they serve other templates too.
  void RejectUnusedParameters(const FieldReader& object) const {
    if (!object.IsObject()) return;
    if (object.Has("params")) {
      const FieldReader parameters = object.Member("params");
      for (const std::string& name : parameters.Keys()) {
        // Use is counted by name over the whole tree, not for each object.
        if (!_used.contains(name)) parameters.Fail("unknown param \"" + name + "\"");
      }
    }
    if (!object.Has("children")) return;
    const FieldReader children = object.Member("children");
    for (const std::string& name : children.Keys()) RejectUnusedParameters(children.Member(name));
  }

 private:
  void AddCopies(Json& siblings, const std::string& name, Json original) const {
    const FieldReader reader(original, _source.Place() + " " + name + ":");
    const FieldReader repeat = reader.Member("repeat");
    for (const std::string& key : repeat.Keys()) {
      if (key != "count" && key != "step") repeat.RejectUnknown(key);
    }
    // A count of zero or less leaves no copy, and the child disappears.
    const int count = repeat.Member("count").As<int>();
    const Vec3 step = repeat.Has("step") ? repeat.Member("step").As<Vec3>() : Vec3(0);
    Vec3 place = reader.Has("position") ? reader.Member("position").As<Vec3>() : Vec3(0);
    // The readers point into `original`, so reading must be finished before it changes.
    original.erase("repeat");
    // Position (1, 0, 0), step (2, 0, 0) and count 3 place the copies at x = 1, 3 and 5.
    for (int number = 1; number <= count; ++number, place += step) {
      original["position"] = {place.x, place.y, place.z};
      siblings[CopyName(name, number)] = original;
    }
  }

  // Gives the named template with its own bases merged in, working it out once per expansion.
  const Json& Base(const std::string& name) {
    if (const auto known = _bases.find(name); known != _bases.end()) return known->second;
    const ContentIndex::Entry* entry = Shared<ContentIndex>().Find(ObjectTemplate::kKind, name);
    if (!entry) _source.Fail("no template is named \"" + name + "\"");
    // Finished bases were returned above, so a name found here is still being merged further up
    // the call chain.
    if (std::find(_opened.begin(), _opened.end(), name) != _opened.end()) {
      _source.Fail("the template \"" + name + "\" extends itself");
    }
    _opened.push_back(name);
    // References into a map survive later insertions, so the result stays valid while other bases
    // are added.
    return _bases.emplace(name, MergeBases(entry->Source())).first->second;
  }

  void Fill(Json& value, const Parameters& parameters) {
    if (value.is_structured()) {
      // Visits array items and the values of objects; keys are not filled.
      for (Json& item : value) Fill(item, parameters);
    } else if (value.is_string()) {
      FillText(value, parameters);
    }
  }

  /// "$name" becomes the parameter, of any type; "${name}" within a text becomes its text.
  void FillText(Json& value, const Parameters& parameters) {
    if (const std::optional<std::string> whole = WholeParameter(value)) {
      // Replaces the whole value, so a number or an object keeps its type.
      value = Parameter(*whole, parameters);
      return;
    }
    std::string& text = value.get_ref<std::string&>();
    for (size_t start; (start = text.find("${")) != std::string::npos;) {
      // Without a closing brace the name runs to the end of the text.
      const size_t end = std::min(text.find('}', start), text.size());
      const Json& given = Parameter(text.substr(start + 2, end - start - 2), parameters);
      // In "Level ${n}", start is 6 and end is 9, so four characters give way to the value. A
      // string goes in as it is, since `dump` would put quotes around it.
      text.replace(start, end + 1 - start,
                   given.is_string() ? given.get<std::string>() : given.dump());
    }
  }

  const Json& Parameter(const std::string& name, const Parameters& parameters) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) _source.Fail("no parameter is named \"" + name + "\"");
    _used.insert(name);
    return found->second;
  }

  // A reference, so the source must outlive the expander.
  const FieldReader& _source;
  std::map<std::string, Json> _bases;
  // Names are added when a base is begun and are not removed.
  std::vector<std::string> _opened;
  std::set<std::string> _used;
};

}  // namespace

Json ExpandTree(const FieldReader& source) {
  Expander expander(source);
  // Works on a copy, because the check for unused params needs the source as it was written.
  Json tree = expander.MergeBases(source.Raw());
  expander.FillObject(tree, {});
  // Reads the source and not the tree, where filling has erased the "params".
  expander.RejectUnusedParameters(source);
  expander.RepeatChildren(tree);
  return tree;
}

// Gives the name of the parameter that alone supplies a component's field, after following `path`
// down through the children.
std::optional<std::string> ParameterOfField(const FieldReader& source,
                                            const std::vector<std::string>& path,
                                            const std::string& component,
                                            const std::string& field) {
  const Json tree = Expander(source).MergeBases(source.Raw());
  const Json* object = &tree;
  for (const std::string& name : path) {
    // Repeats are not expanded in this tree, so "Coin-2" leads to the "Coin" it would be copied
    // from.
    if (!(object = ChildOf(*object, name))) return std::nullopt;
  }
  const auto fields = object->find(component);
  if (fields == object->end() || !fields->is_object()) return std::nullopt;
  const auto value = fields->find(field);
  // "$speed" gives "speed"; a number, or a text with "${speed}" inside it, gives nothing.
  return value == fields->end() ? std::nullopt : WholeParameter(*value);
}
