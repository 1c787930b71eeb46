/*
 * Turns an object's JSON into a tree of objects in three passes. `Build` walks down the expanded
 * JSON, makes each object with its pose and components, and queues the components with their
 * fields unread. `ReadComponents` then fills the fields of them all, and after that lets each
 * component validate itself. Errors pick up the place of the object or component at fault on their
 * way out, and `Load` destroys the root on any of them.
 */
#include "engine/assets/tree_loader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/content_index.h"
#include "engine/assets/fields.h"
#include "engine/assets/tree_expansion.h"
#include "engine/errors.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "engine/shared.h"

namespace {

constexpr std::array kObjectKeys{"active",  "layer", "position", "rotation", "scale", "children",
                                 "drawing", "art",   "at",       "over",     "touch"};

// An empty key yields the terminating zero, which is no capital, so it counts as unknown. The cast
// is needed because `isupper` is undefined for negative chars.
bool IsComponentKey(const std::string& key) {
  return std::isupper(static_cast<unsigned char>(key[0]));
}

/// Null removes what a base template gave.
void DropNulls(Json& object) {
  // `erase` returns the next member, so the loop header does not step. Only this object's own
  // level is cleared; a null child is skipped in `Build`.
  for (auto member = object.begin(); member != object.end();) {
    member = member->is_null() ? object.erase(member) : std::next(member);
  }
}

/// Gives an error that knows nothing of its place the place of `reader`.
template <class Step>
void AtPlaceOf(const FieldReader& reader, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    // An error already under this place passes as it is, type and all, instead of naming the place
    // twice.
    if (std::string_view(error.what()).starts_with(reader.Place())) throw;
    reader.Fail(error.what());
  }
}

void ReadPose(Transform& transform, const FieldReader& json) {
  if (json.Has("position")) transform.SetLocalPosition(json.Member("position").As<Vec3>());
  if (json.Has("rotation")) {
    const FieldReader turn = json.Member("rotation");
    transform.SetLocalEulerAngles(turn.IsNumber() ? kForward * turn.AsFloat() : turn.As<Vec3>());
  }
  if (json.Has("scale")) {
    const FieldReader scale = json.Member("scale");
    transform.SetLocalScale(scale.IsNumber() ? Vec3(scale.AsFloat()) : scale.As<Vec3>());
  }
}

void ReadObject(GameObject& object, const FieldReader& json) {
  for (const std::string& key : json.Keys()) {
    const bool known = std::find(kObjectKeys.begin(), kObjectKeys.end(), key) != kObjectKeys.end();
    if (!known && !IsComponentKey(key)) json.RejectUnknown(key);
  }
  if (json.Has("active")) object.SetActive(json.Member("active").AsBool());
  if (json.Has("layer")) object.SetLayer(Layers::FromName(json.Member("layer").AsString()));
  ReadPose(object.GetTransform(), json);
}

}  // namespace

GameObject& TreeLoader::Load(const std::string& name, const FieldReader& source) {
  // Expanded before the root exists, so a failure here leaves nothing to destroy.
  Json tree = ExpandTree(source);
  GameObject& root = Shared<World>().CreateInert(name);
  try {
    TreeLoader loader(source);
    loader.Build(root, tree, std::nullopt);
    loader.ReadComponents();
  } catch (...) {
    Destroy(&root);
    throw;
  }
  return root;
}

GameObject& TreeLoader::LoadScene(const std::string& name) {
  const ContentIndex::Entry* entry = Shared<ContentIndex>().Find("scene", name);
  if (!entry) throw ContentError("no scene is named \"" + name + "\"");
  return Load(name, FieldReader(entry->Source(), entry->file + ":"));
}

void TreeLoader::Build(GameObject& object, Json& json, std::optional<DrawingPlacement> placement) {
  const FieldReader reader(json, _source.Place() + " " + object.Path() + ":");
  AtPlaceOf(reader, [&] {
    DropNulls(json);
    ReadObject(object, reader);
    // The placement is still the one from above: an object that asks for a place and also names a
    // drawing is placed on the drawing above it, and its own serves only what lies below.
    if (DrawingPlacement::IsAskedFor(reader)) {
      if (!placement) reader.Fail("no object above this one names a drawing");
      placement->Place(object.GetTransform(), json, reader);
    }
    if (reader.Has("drawing")) {
      placement.emplace(reader.Member("drawing").As<Asset<Drawing>>(), object.GetTransform());
    }
    AddComponents(object, json, reader.Place());
  });
  // Outside `AtPlaceOf`, or a child's error would be put under this object's place as well.
  if (!reader.Has("children")) return;
  for (const std::string& name : reader.Member("children").Keys()) {
    Json& childJson = json["children"][name];
    if (childJson.is_null()) continue;
    GameObject& child = Shared<World>().CreateInert(name, &object.GetTransform());
    // Set before `Build`, where the child's own "layer" may replace it.
    child.SetLayer(object.Layer());
    Build(child, childJson, placement);
  }
}

void TreeLoader::AddComponents(GameObject& object, Json& json, const std::string& place) {
  for (auto member = json.begin(); member != json.end(); ++member) {
    if (!IsComponentKey(member.key())) continue;
    const FieldReader fields(*member, place + " " + member.key(), &object);
    // "Hinge2": {"class": "Hinge"} asks for a `Hinge` under the key "Hinge2", which lets one type
    // be written twice on an object.
    const std::string name = fields.Has("class") ? fields.Member("class").AsString() : member.key();
    const ComponentType* type = ComponentRegistry::Find(name);
    if (!type) fields.Fail("unknown component \"" + name + "\"");
    if (fields.Has("class")) member->erase("class");
    _unread.push_back({&object.AddComponent(*type), member.key(), fields});
  }
}

// Only now, when the whole tree stands, can every reference be found.
void TreeLoader::ReadComponents() {
  // Two loops, so that a `Validate` that looks at another component finds its fields already read.
  for (const UnreadComponent& unread : _unread) {
    Fields fields;
    unread.component->ListFields(fields);
    AtPlaceOf(unread.fields, [&] { fields.Read(unread.fields); });
  }
  for (const UnreadComponent& unread : _unread) {
    AtPlaceOf(unread.fields, [&] { Validate(unread); });
  }
}

// A refused field that a param filled is named by that param, which is what the designer wrote.
void TreeLoader::Validate(const UnreadComponent& unread) const {
  // `FieldError` must be caught here, before `AtPlaceOf` reduces it to its text and the field's
  // name is lost.
  try {
    unread.component->Validate();
  } catch (const FieldError& error) {
    std::vector<std::string> path;
    // Climbs to the root, which has no parent and is left out: a component on Arm in Body below
    // the root gives {"Body", "Arm"}, and one on the root an empty path.
    for (const Transform* place = &unread.component->GetTransform(); place->Parent();
         place = place->Parent()) {
      path.insert(path.begin(), place->GetGameObject().Name());
    }
    // Asks the source as written, since the expanded tree has its parameters already filled.
    const std::optional<std::string> param =
        ParameterOfField(_source, path, unread.key, error.field);
    if (!param) throw;
    throw ContentError(*param + " " + error.problem);
  }
}
