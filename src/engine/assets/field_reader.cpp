/*
 * Wraps one JSON value and turns it into typed values, or throws a `ContentError` that says where
 * the value stands. `At` and `Member` make readers for the parts, extending the place and passing
 * on the object and the rule for unknown fields, so that a failure deep inside still names its
 * full path. A reader holds only a pointer to the JSON, which must outlive it and the readers made
 * from it.
 */
#include "engine/assets/field_reader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/errors.h"
#include "engine/scene/game_object.h"

namespace {

/// A value that was refused, short enough for a message.
constexpr size_t kLongestShown = 40;

std::string Shown(const Json& value) {
  std::string text = value.dump();
  if (text.size() > kLongestShown) text.replace(kLongestShown, std::string::npos, "...");
  return text;
}

}  // namespace

FieldReader::FieldReader(const Json& json, std::string place, GameObject* object,
                         UnknownFields unknown)
    : _json(&json), _place(std::move(place)), _object(object), _unknown(unknown) {}

bool FieldReader::IsNull() const { return _json->is_null(); }
bool FieldReader::IsNumber() const { return _json->is_number(); }
bool FieldReader::IsString() const { return _json->is_string(); }
bool FieldReader::IsArray() const { return _json->is_array(); }
bool FieldReader::IsObject() const { return _json->is_object(); }

bool FieldReader::AsBool() const {
  Expect(_json->is_boolean(), "true or false");
  return _json->get<bool>();
}

int FieldReader::AsInt() const {
  // The range is checked as a double, which holds every `int` exactly, because `get` would
  // silently cut a larger number down: 3000000000 is refused. So is 3.0, which the parser stores
  // as a floating-point number.
  Expect(_json->is_number_integer() &&
             std::abs(_json->get<double>()) <= std::numeric_limits<int>::max(),
         "a whole number");
  return _json->get<int>();
}

float FieldReader::AsFloat() const {
  // A number such as 1e300 is valid JSON but doesn't fit a float, so it is refused before the
  // conversion.
  Expect(IsNumber() && std::abs(_json->get<double>()) <= std::numeric_limits<float>::max(),
         "a number");
  return _json->get<float>();
}

std::string FieldReader::AsString() const {
  Expect(IsString(), "a string");
  return _json->get<std::string>();
}

Color FieldReader::AsColor() const {
  // Starts at 1 so that a colour written without alpha is opaque.
  Vec4 channels(1);
  if (IsString()) {
    const std::string text = AsString();
    // Checking every digit here means that `std::stoi` below can't throw an error that lacks the
    // place.
    Expect((text.size() == 7 || text.size() == 9) && text[0] == '#' &&
               text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos,
           "a colour such as \"#ffd653\"");
    // Half the length, rounded down, is the number of channels: "#ffd653" has 7 characters and
    // gives 3, namely 255, 214 and 83 over 255, while 9 characters give 4 with alpha.
    for (size_t i = 0; i < text.size() / 2; ++i) {
      channels[static_cast<int>(i)] = std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16) / 255.f;
    }
  } else {
    AsNumbers("rgba", &channels.x);
  }
  return {channels.x, channels.y, channels.z, channels.w};
}

void FieldReader::AsNumbers(std::string_view keys, float* out) const {
  // Only a list has to match in length. An object passes, and `Member` then fails on the first key
  // that it lacks; further members are ignored.
  if (!IsObject() && (!IsArray() || Size() != keys.size())) {
    Fail("expected a list of " + std::to_string(keys.size()) + " numbers, not " + Shown(*_json));
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    out[i] = (IsArray() ? At(i) : Member(std::string(1, keys[i]))).AsFloat();
  }
}

int FieldReader::AsChoice(std::span<const char* const> names) const {
  std::string choices;
  for (size_t i = 0; i < names.size(); ++i) {
    // Either the name or its index is accepted. The choices gathered on the way serve only the
    // message below.
    if (*_json == names[i] || *_json == i) return static_cast<int>(i);
    choices.append(i == 0 ? "" : ", ").append(names[i]);
  }
  Fail("expected one of " + choices + ", not " + Shown(*_json));
}

size_t FieldReader::Size() const {
  Expect(IsArray(), "a list");
  return _json->size();
}

FieldReader FieldReader::At(size_t index) const {
  // `Size` has already failed if the value isn't a list.
  if (index >= Size()) Fail("the list is too short");
  return {(*_json)[index], _place + "[" + std::to_string(index) + "]", _object, _unknown};
}

std::vector<std::string> FieldReader::Keys() const {
  Expect(IsObject(), "an object");
  std::vector<std::string> keys;
  for (auto member = _json->begin(); member != _json->end(); ++member) keys.push_back(member.key());
  return keys;
}

// `contains` is false for anything but an object, so `Member` on a list or a number reports a
// missing key.
bool FieldReader::Has(const std::string& key) const { return _json->contains(key); }

FieldReader FieldReader::Member(const std::string& key) const {
  if (!Has(key)) Fail("\"" + key + "\" is missing");
  // A place that ends in a colon is a file, so the first key follows a space and later ones a dot,
  // as in "index.json: drawing.tank.file".
  return {_json->at(key), _place + (_place.ends_with(':') ? " " : ".") + key, _object, _unknown};
}

GameObject& FieldReader::FindObject(const std::string& path) const {
  if (!_object) Fail("only a component can refer to an object");
  Transform& own = _object->GetTransform();
  if (path == ".") return *_object;
  if (path == ".." && own.Parent()) return own.Parent()->GetGameObject();
  // The search widens from the object to each ancestor in turn, and the first scope with a match
  // decides. Two matches there are an error, even if a wider scope would have had just one.
  for (Transform* scope = &own; scope; scope = scope->Parent()) {
    const std::vector<GameObject*> found = scope->GetGameObject().FindNearest(path);
    if (found.size() == 1) return *found.front();
    if (!found.empty()) Fail("both " + found[0]->Path() + " and " + found[1]->Path() + " match");
  }
  if (path == "/") return own.Root().GetGameObject();
  Fail("no object \"" + path + "\"");
}

void FieldReader::Fail(const std::string& problem) const {
  throw ContentError(_place + (_place.ends_with(':') ? " " : ": ") + problem);
}

void FieldReader::RejectUnknown(const std::string& key) const {
  // Under any other setting the unknown key is passed over without a message.
  if (_unknown == UnknownFields::Fail) Fail("unknown field \"" + key + "\"");
}

void FieldReader::Expect(bool holds, const char* what) const {
  if (!holds) Fail(std::string("expected ") + what + ", not " + Shown(*_json));
}
