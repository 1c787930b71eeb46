#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json.h"
#include "engine/math.h"

class GameObject;

/// One JSON value on its way into a field. It knows where it stands, so that every complaint is a
/// `ContentError` that names the file, the object and the field.
class FieldReader {
 public:
  /// Content must not name a field that does not exist; stored text from another version may.
  enum class UnknownFields { Fail, Ignore };

  /// `object` is where the search for a referenced object begins.
  FieldReader(const Json& json, std::string place, GameObject* object = nullptr,
              UnknownFields unknown = UnknownFields::Fail);

  bool IsNull() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  std::string AsString() const;
  Color AsColor() const;
  /// Fills `out` from a list of as many numbers, or an object keyed by the letters of `keys`.
  void AsNumbers(std::string_view keys, float* out) const;
  /// The place of this name, or number, among `names`.
  int AsChoice(std::span<const char* const> names) const;

  size_t Size() const;
  FieldReader At(size_t index) const;
  std::vector<std::string> Keys() const;
  bool Has(const std::string& key) const;
  FieldReader Member(const std::string& key) const;

  /// The object at ".", ".." or the end of a path, as docs/formats.md describes.
  GameObject& FindObject(const std::string& path) const;
  /// Reads the value as any type that a field can have. Defined in fields.h.
  template <class T>
  T As() const;

  const std::string& Place() const { return _place; }
  const Json& Raw() const { return *_json; }
  [[noreturn]] void Fail(const std::string& problem) const;
  void RejectUnknown(const std::string& key) const;

 private:
  void Expect(bool holds, const char* what) const;

  const Json* _json;
  std::string _place;
  GameObject* _object;
  UnknownFields _unknown;
};
