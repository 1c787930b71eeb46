#pragma once

#include <string>
#include <string_view>

#include "engine/assets/json.h"

class Tracked;

/// One JSON value being written from a field.
class FieldWriter {
 public:
  /// Saved text holds numbers for enumerations and references; a person prefers their names.
  enum class Style { Saved, Readable };

  explicit FieldWriter(Json& json, Style style = Style::Saved) : _json(&json), _style(style) {}

  void Set(bool value);
  void Set(int value);
  void Set(float value);
  void Set(const std::string& value);
  /// An object keyed by the letters of `keys`.
  void SetNumbers(std::string_view keys, const float* values);
  void SetChoice(int value, const char* name);
  void SetReference(const Tracked* target);

  void BeginArray();
  FieldWriter Append();
  void BeginObject();
  FieldWriter Member(const std::string& key);

 private:
  Json* _json;
  Style _style;
};
