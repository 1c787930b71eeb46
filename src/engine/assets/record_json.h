#pragma once

#include <string>

#include "engine/assets/fields.h"

namespace detail {
std::string FieldsToJson(const Fields& fields);
void FieldsFromJson(const Fields& fields, const std::string& text);
}  // namespace detail

/// A record's fields as compact JSON, in the order that `Describe` lists them.
template <detail::Record T>
std::string ToJson(const T& record) {
  return detail::FieldsToJson(FieldCodec<T>::Of(record));
}

/// A component's snapshot.
std::string ToJson(Component& component);

/// Reads stored text back. Missing fields keep their defaults and unknown ones are passed over;
/// text that is not JSON of this shape throws a `ContentError`.
template <detail::Record T>
T FromJson(const std::string& text) {
  T record{};
  detail::FieldsFromJson(FieldCodec<T>::Of(record), text);
  return record;
}

/// A component's fields and watched values, with names in place of numbers, for people.
void Inspect(Component& component, Json& out);
