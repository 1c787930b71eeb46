/*
 * Carries values between JSON and the fields listed by address. The operations stored with each
 * field know its type, so the loops here need not.
 */
#include "engine/assets/fields.h"

void Fields::Read(const FieldReader& reader) const {
  for (const std::string& key : reader.Keys()) {
    const FieldReader member = reader.Member(key);
    // Null takes back what a base template gave, which another class may not know.
    if (member.IsNull()) continue;
    if (const Field* field = FindField(key)) {
      field->operations->read(field->value, member);
    } else {
      reader.RejectUnknown(key);
    }
  }
}

void Fields::Write(FieldWriter writer) const {
  for (const Field& field : _fields)
    field.operations->write(field.value, writer.Member(field.name));
}

void Fields::CopyFrom(const Fields& original, const CopyMap& copies) const {
  // The lists are paired by position, not by name, so both must add the same fields in the same
  // order.
  for (size_t i = 0; i < _fields.size(); ++i) {
    _fields[i].operations->copy(_fields[i].value, original._fields[i].value, copies);
  }
}

const Fields::Field* Fields::FindField(std::string_view name) const {
  for (const Field& field : _fields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}
