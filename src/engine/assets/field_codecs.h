/*
 * Defines how a field of each supported type is read from JSON, written back, and copied along
 * with its object. The codecs of containers and records call the codecs of what they hold, so
 * nested types work by recursion. `Copy` hands a `CopyMap` down to the references inside, which
 * are turned towards the copied tree, while plain values and assets are simply assigned. Concepts
 * pick the codec for records, enumerations and classes that have a JSON form of their own.
 */
#pragma once

// The types that a designer field can have. Include fields.h, not this.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/errors.h"
#include "engine/scene/game_object.h"

namespace detail {

// Copies by assignment and ignores the map, so whatever the value points to is shared with the
// original.
template <class T>
struct AssignedCodec {
  static void Copy(T& value, const T& original, const CopyMap&) { value = original; }
};

// `kRead` names the reader's method for the type; that method checks the JSON and throws on a
// mismatch, before `value` is assigned.
template <class T, T (FieldReader::*kRead)() const>
struct ScalarCodec : AssignedCodec<T> {
  static void Read(T& value, const FieldReader& reader) { value = (reader.*kRead)(); }
  static void Write(const T& value, FieldWriter writer) { writer.Set(value); }
};

/// A class with a public `void Describe(Fields&)`.
template <class T>
concept Record = requires(T value, Fields fields) {
  value.Describe(fields);
};

/// A class with a JSON form of its own, through public `Read` and `Write`. One that holds
/// references also has a `Repoint(const CopyMap&)`.
template <class T>
concept SelfCoded = requires(T value, FieldReader reader, FieldWriter writer) {
  value.Read(reader);
  value.Write(writer);
};

/// An enumeration counted from 0, beside which `EnumNames(T)` returns an array of its names.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
  EnumNames(T{});
};

}  // namespace detail

/// The name of `value`, as a template writes it.
template <detail::NamedEnum T>
const char* EnumName(T value) {
  // `at` throws for a value that has no name, where plain indexing would read past the array.
  return EnumNames(value).at(static_cast<size_t>(value));
}

template <>
struct FieldCodec<bool> : detail::ScalarCodec<bool, &FieldReader::AsBool> {};
template <>
struct FieldCodec<int> : detail::ScalarCodec<int, &FieldReader::AsInt> {};
template <>
struct FieldCodec<float> : detail::ScalarCodec<float, &FieldReader::AsFloat> {};
template <>
struct FieldCodec<std::string> : detail::ScalarCodec<std::string, &FieldReader::AsString> {};

template <glm::length_t kSize, class Number>
struct FieldCodec<glm::vec<kSize, Number>> : detail::AssignedCodec<glm::vec<kSize, Number>> {
  // The first `kSize` letters: a vector of two has the keys "xy", and so takes a list of exactly
  // two numbers or an object with x and y.
  static constexpr std::string_view kKeys{"xyzw", kSize};

  static void Read(glm::vec<kSize, Number>& value, const FieldReader& reader) {
    // All numbers are read before `value` is touched, so a bad one leaves it as it was. Integer
    // vectors pass through floats too, and the cast drops the fraction: 2.7 becomes 2.
    std::array<float, kSize> numbers{};
    reader.AsNumbers(kKeys, numbers.data());
    for (int i = 0; i < kSize; ++i) value[i] = static_cast<Number>(numbers[i]);
  }
  static void Write(const glm::vec<kSize, Number>& value, FieldWriter writer) {
    for (int i = 0; i < kSize; ++i) writer.Member(std::string(1, kKeys[i])).Set(value[i]);
  }
};

template <>
struct FieldCodec<Color> : detail::AssignedCodec<Color> {
  static void Read(Color& value, const FieldReader& reader) { value = reader.AsColor(); }
  static void Write(const Color& value, FieldWriter writer) {
    // The temporary array lives until the end of this statement, so its pointer serves only for
    // the call.
    writer.SetNumbers("rgba", std::array{value.r, value.g, value.b, value.a}.data());
  }
};

template <detail::NamedEnum T>
struct FieldCodec<T> : detail::AssignedCodec<T> {
  static void Read(T& value, const FieldReader& reader) {
    // The index in the list of names becomes the value, so names and enumerators must stay in the
    // same order, without gaps.
    value = static_cast<T>(reader.AsChoice(EnumNames(T{})));
  }
  static void Write(const T& value, FieldWriter writer) {
    writer.SetChoice(static_cast<int>(value), EnumName(value));
  }
};

template <detail::Record T>
struct FieldCodec<T> {
  // The list refers to the members of `record` instead of holding copies, which is how `Read` and
  // `Copy` below change the record through it. It must not outlive the record.
  static Fields Of(const T& record) {
    Fields fields;
    const_cast<T&>(record).Describe(fields);  // Listing changes nothing.
    return fields;
  }

  static void Read(T& value, const FieldReader& reader) { Of(value).Read(reader); }
  static void Write(const T& value, FieldWriter writer) { Of(value).Write(writer); }
  static void Copy(T& value, const T& original, const CopyMap& copies) {
    Of(value).CopyFrom(Of(original), copies);
  }
};

template <detail::SelfCoded T>
struct FieldCodec<T> {
  static void Read(T& value, const FieldReader& reader) { value.Read(reader); }
  static void Write(const T& value, FieldWriter writer) { value.Write(writer); }
  static void Copy(T& value, const T& original, [[maybe_unused]] const CopyMap& copies) {
    value = original;
    // The assignment brought over references that still point into the original tree; a class that
    // holds any has to turn them to the copy here.
    if constexpr (requires { value.Repoint(copies); }) value.Repoint(copies);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(std::vector<T>& value, const FieldReader& reader) {
    // Items from before are dropped, not merged with the new ones.
    value = std::vector<T>(reader.Size());
    for (size_t i = 0; i < value.size(); ++i) {
      // A null item keeps its place and its default: the list [5, null, 7] read as integers gives
      // 5, 0, 7.
      if (const FieldReader item = reader.At(i); !item.IsNull())
        FieldCodec<T>::Read(value[i], item);
    }
  }
  static void Write(const std::vector<T>& value, FieldWriter writer) {
    // Called outside the loop, so that it also happens for an empty list.
    writer.BeginArray();
    for (const T& item : value) FieldCodec<T>::Write(item, writer.Append());
  }
  static void Copy(std::vector<T>& value, const std::vector<T>& original, const CopyMap& copies) {
    // Copied item by item, because assigning the whole vector would leave references within the
    // items pointing at the original tree.
    value = std::vector<T>(original.size());
    for (size_t i = 0; i < value.size(); ++i) FieldCodec<T>::Copy(value[i], original[i], copies);
  }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
  using Map = std::map<std::string, T>;

  static void Read(Map& value, const FieldReader& reader) {
    // Entries that the JSON doesn't name are dropped, defaults included. Unlike in a list, a null
    // member isn't skipped but goes to the codec of the item.
    value.clear();
    for (const std::string& key : reader.Keys())
      FieldCodec<T>::Read(value[key], reader.Member(key));
  }
  static void Write(const Map& value, FieldWriter writer) {
    writer.BeginObject();
    for (const auto& [key, item] : value) FieldCodec<T>::Write(item, writer.Member(key));
  }
  static void Copy(Map& value, const Map& original, const CopyMap& copies) {
    value.clear();
    for (const auto& [key, item] : original) FieldCodec<T>::Copy(value[key], item, copies);
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(std::optional<T>& value, const FieldReader& reader) { value = reader.As<T>(); }
  static void Write(const std::optional<T>& value, FieldWriter writer) {
    // An empty optional leaves the writer untouched.
    if (value) FieldCodec<T>::Write(*value, writer);
  }
  static void Copy(std::optional<T>& value, const std::optional<T>& original,
                   const CopyMap& copies) {
    // The assignment settles whether there is a value at all, so that `*value` can be used below;
    // the second copy then repoints the references inside it.
    value = original;
    if (original) FieldCodec<T>::Copy(*value, *original, copies);
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(Ref<T>& value, const FieldReader& reader) {
    // The path is resolved from the object that the reader belongs to, so this fails for a reader
    // without one. An object that is found but lacks the class is refused below.
    GameObject& object = reader.FindObject(reader.AsString());
    value = detail::PartOf<T>(object);
    if (!value) reader.Fail(object.Path() + " has no component of the field's class");
  }
  static void Write(const Ref<T>& value, FieldWriter writer) {
    writer.SetReference(value.template As<const Tracked>());
  }
  static void Copy(Ref<T>& value, const Ref<T>& original, const CopyMap& copies) {
    // A reference to something outside the copied tree stays on its target, so a copy may share
    // that target with the original.
    value = copies.Repoint(original);
  }
};

template <std::derived_from<Resource> T>
struct FieldCodec<Asset<T>> : detail::AssignedCodec<Asset<T>> {
  static void Read(Asset<T>& value, const FieldReader& reader) {
    // An object in the JSON spells the asset out in place: a new one is made and loaded from it,
    // without a search by name. Anything else has to be the name of an existing asset.
    if (reader.IsObject()) {
      value = std::make_shared<T>();
      return static_cast<Resource&>(*value).Load(reader);
    }
    const std::string name = reader.AsString();
    value = Resources::Find<T>(name);
    if (!value) reader.Fail(std::string("no ") + T::kKind + " is named \"" + name + "\"");
  }
  static void Write(const Asset<T>& value, FieldWriter writer) {
    writer.Set(value ? value->Name() : std::string());
  }
};

/// A record held by reference, which every copy of its holder shares.
template <detail::Record T>
requires(!std::derived_from<T, Resource>) struct FieldCodec<std::shared_ptr<T>>
    : detail::AssignedCodec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& value, const FieldReader& reader) {
    // A new record takes the place of the old one, so holders that share the old record keep its
    // values.
    value = std::make_shared<T>(reader.As<T>());
  }
  static void Write(const std::shared_ptr<T>& value, FieldWriter writer) {
    if (value) FieldCodec<T>::Write(*value, writer);
  }
};

template <class T>
struct FieldCodec<Template<T>> : detail::AssignedCodec<Template<T>> {
  static void Read(Template<T>& value, const FieldReader& reader) {
    value = Template<T>(reader.As<Asset<ObjectTemplate>>());
    // The template may exist and still give nothing here, because its root lacks the component.
    // Refusing it now reports the place in the JSON, which later users of the field don't know.
    if (!value) reader.Fail("the template's root has no component of the field's class");
  }
  static void Write(const Template<T>& value, FieldWriter writer) {
    writer.Set(value ? value->GetTransform().GetGameObject().Name() : std::string());
  }
};
