/*
 * Converts field lists to and from JSON text, and writes a readable view of a component.
 */
#include "engine/assets/record_json.h"

#include <nlohmann/json.hpp>

std::string detail::FieldsToJson(const Fields& fields) {
  Json json = Json::object();
  fields.Write(FieldWriter(json));
  // Invalid UTF-8 is replaced, where the default handler would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void detail::FieldsFromJson(const Fields& fields, const std::string& text) {
  // Parsing without exceptions gives a discarded value on bad text, which is then reported as a
  // `ContentError`.
  const Json json = Json::parse(text, nullptr, false);
  const FieldReader reader(json, "stored text:", nullptr, FieldReader::UnknownFields::Ignore);
  if (json.is_discarded()) reader.Fail("not JSON");
  fields.Read(reader);
}

std::string ToJson(Component& component) {
  Fields fields;
  component.ListFields(fields);
  return detail::FieldsToJson(fields);
}

void Inspect(Component& component, Json& out) {
  const FieldWriter writer(out, FieldWriter::Style::Readable);
  Fields fields(writer);
  // Watched values go into `out` during this call, ahead of the fields written next.
  component.ListFields(fields);
  fields.Write(writer);
}
