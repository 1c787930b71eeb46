#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "engine/assets/copy_map.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/field_writer.h"

/// How a field of type `T` is read, written and copied. field_codecs.h has the cases.
template <class T>
struct FieldCodec;

/// The designer fields of one component, asset or record, as its `Describe` lists them. That one
/// list loads it from JSON, copies it and writes its snapshot.
class Fields {
 public:
  Fields() = default;
  /// A list that also writes the watched values to `watcher`.
  explicit Fields(FieldWriter watcher) : _watcher(watcher) {}

  template <class T>
  void Add(const char* name, T& value) {
    _fields.push_back({name, &value, &kOperations<T>});
  }

  /// Shows a run-time value to playtest scripts. `value` is a member, or a function that gives it.
  template <class T>
  void Watch(const char* name, const T& value) {
    if (!_watcher) return;
    if constexpr (std::is_invocable_v<T>) {
      Watch(name, value());
    } else {
      FieldCodec<T>::Write(value, _watcher->Member(name));
    }
  }

  /// The listed field of that name and type, or null.
  template <class T>
  T* Find(std::string_view name) const {
    const Field* field = FindField(name);
    return field && field->operations == &kOperations<T> ? static_cast<T*>(field->value) : nullptr;
  }

  /// Sets the fields that the JSON object names. The others, and those given as null, stay.
  void Read(const FieldReader& reader) const;
  void Write(FieldWriter writer) const;
  /// `original` lists the fields of another object of the same class.
  void CopyFrom(const Fields& original, const CopyMap& copies) const;

 private:
  struct Operations {
    void (*read)(void*, const FieldReader&);
    void (*write)(const void*, FieldWriter);
    void (*copy)(void*, const void*, const CopyMap&);
  };

  struct Field {
    const char* name;
    void* value;
    const Operations* operations;
  };

  template <class T>
  static constexpr Operations kOperations{
      [](void* value, const FieldReader& reader) {
        FieldCodec<T>::Read(*static_cast<T*>(value), reader);
      },
      [](const void* value, FieldWriter writer) {
        FieldCodec<T>::Write(*static_cast<const T*>(value), writer);
      },
      [](void* value, const void* original, const CopyMap& copies) {
        FieldCodec<T>::Copy(*static_cast<T*>(value), *static_cast<const T*>(original), copies);
      }};

  const Field* FindField(std::string_view name) const;

  std::vector<Field> _fields;
  std::optional<FieldWriter> _watcher;
};

template <class T>
T FieldReader::As() const {
  T value{};
  FieldCodec<T>::Read(value, *this);
  return value;
}

#include "engine/assets/field_codecs.h"
