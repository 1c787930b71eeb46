#include "engine/assets/tree_expansion.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/content_index.h"
#include "engine/assets/template.h"
#include "engine/shared.h"

namespace {

using Parameters = std::map<std::string, Json>;

void MergeInto(Json& base, Json&& changes) {
  if (!base.is_object() || !changes.is_object()) {
    base = std::move(changes);
    return;
  }
  for (auto change = changes.begin(); change != changes.end(); ++change) {
    MergeInto(base[change.key()], std::move(*change));
  }
}

class Expander {
 public:
  explicit Expander(const FieldReader& source) : _source(source) {}

  Json MergeBases(Json object) {
    if (object.is_null()) return object;
    if (!object.is_object()) _source.Fail("expected an object in place of " + object.dump());
    if (const auto children = object.find("children"); children != object.end()) {
      for (Json& child : *children) child = MergeBases(std::move(child));
    }
    if (!object.contains("extends")) return object;
    Json merged = Base(FieldReader(object, _source.Place()).Member("extends").AsString());
    object.erase("extends");
    MergeInto(merged, std::move(object));
    return merged;
  }

  void FillObject(Json& object, Parameters parameters) const {
    if (!object.is_object()) return;
    if (const auto own = object.find("params"); own != object.end()) {
      if (!own->is_object()) _source.Fail("\"params\" must be an object");
      Fill(*own, parameters);
      for (auto given = own->begin(); given != own->end(); ++given)
        parameters[given.key()] = *given;
      object.erase(own);
    }
    for (auto member = object.begin(); member != object.end(); ++member) {
      if (member.key() != "children") {
        Fill(*member, parameters);
      } else {
        for (Json& child : *member) FillObject(child, parameters);
      }
    }
  }

 private:
  const Json& Base(const std::string& name) {
    if (const auto known = _bases.find(name); known != _bases.end()) return known->second;
    const ContentIndex::Entry* entry = Shared<ContentIndex>().Find(ObjectTemplate::kKind, name);
    if (!entry) _source.Fail("no template is named \"" + name + "\"");
    if (std::find(_opened.begin(), _opened.end(), name) != _opened.end()) {
      _source.Fail("the template \"" + name + "\" extends itself");
    }
    _opened.push_back(name);
    return _bases.emplace(name, MergeBases(entry->Source())).first->second;
  }

  void Fill(Json& value, const Parameters& parameters) const {
    if (value.is_structured()) {
      for (Json& item : value) Fill(item, parameters);
    } else if (value.is_string()) {
      FillText(value, parameters);
    }
  }

  /// "$name" becomes the parameter, of any type; "${name}" within a text becomes its text.
  void FillText(Json& value, const Parameters& parameters) const {
    std::string& text = value.get_ref<std::string&>();
    if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
      value = Parameter(text.substr(1), parameters);
      return;
    }
    for (size_t start; (start = text.find("${")) != std::string::npos;) {
      const size_t end = std::min(text.find('}', start), text.size());
      const Json& given = Parameter(text.substr(start + 2, end - start - 2), parameters);
      text.replace(start, end + 1 - start,
                   given.is_string() ? given.get<std::string>() : given.dump());
    }
  }

  const Json& Parameter(const std::string& name, const Parameters& parameters) const {
    const auto found = parameters.find(name);
    if (found == parameters.end()) _source.Fail("no parameter is named \"" + name + "\"");
    return found->second;
  }

  const FieldReader& _source;
  std::map<std::string, Json> _bases;
  std::vector<std::string> _opened;
};

}  // namespace

Json ExpandTree(const FieldReader& source) {
  Expander expander(source);
  Json tree = expander.MergeBases(source.Raw());
  expander.FillObject(tree, {});
  return tree;
}
