/*
 * Loads materials and stores their properties by uniform name. Loading goes from general to
 * particular: first a copy of the extended material, then this one's own settings, then its
 * properties one by one, so that later values replace inherited ones. Numbers, vectors and colors
 * share one four-component slot, beside a separate one for a texture.
 */
#include "engine/render/material.h"

#include <nlohmann/json.hpp>

#include "engine/assets/content_index.h"
#include "engine/assets/fields.h"
#include "engine/render/device/frame.h"
#include "engine/shared.h"

const Material& Material::ForSprites() {
  static const Material material("Sprite");
  return material;
}

const Material& Material::ForLines() {
  static const Material material("Line");
  return material;
}

void Material::Describe(Fields& fields) {
  fields.Add("shader", _shader);
  fields.Add("blend", _blend);
  fields.Add("depthTest", _depthTest);
}

void Material::Load(const FieldReader& source) {
  if (source.Has("extends")) {
    // The assignment below copies the other material's name as well, so this one's is put back
    // afterwards.
    const std::string name = Name();
    *this = *source.Member("extends").As<Asset<Material>>();
    SetName(name);
  }
  Json settings = source.Raw();
  settings.erase("extends");
  settings.erase("properties");
  Resource::Load(FieldReader(settings, source.Place()));
  // Checked after the settings are read, so an inherited shader name is covered too.
  if (!Shared<ContentIndex>().Find("shader", _shader)) {
    source.Fail("no shader is named \"" + _shader + "\"");
  }
  if (!source.Has("properties")) return;
  const FieldReader properties = source.Member("properties");
  for (const std::string& name : properties.Keys()) ReadProperty(name, properties.Member(name));
}

void Material::ReadProperty(const std::string& name, const FieldReader& value) {
  if (value.IsArray()) {
    if (value.Size() > 4) value.Fail("expected at most four numbers");
    // Components that are not given stay zero: [1, 2] becomes (1, 2, 0, 0).
    Vec4 numbers(0);
    for (size_t i = 0; i < value.Size(); ++i) numbers[static_cast<int>(i)] = value.At(i).AsFloat();
    SetVector(name, numbers);
  } else if (!value.IsString()) {
    SetFloat(name, value.AsFloat());
  } else if (value.AsString().starts_with('#')) {
    SetColor(name, value.AsColor());
  } else {
    // An empty string stores no texture, which is how a material can drop an inherited one.
    SetTexture(name, value.AsString().empty() ? nullptr : value.As<Asset<Texture>>());
  }
}

Color Material::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

void Material::SetColor(std::string_view name, Color value) { SetVector(name, ToVector(value)); }

const Material::Property& Material::Get(std::string_view name) const {
  // Static because callers receive a reference, which must outlive this call.
  static const Property unset;
  const auto found = _properties.find(name);
  return found == _properties.end() ? unset : found->second;
}

Material::Property& Material::Slot(std::string_view name) {
  const auto found = _properties.find(name);
  // A string is built from the name only when the property is new.
  return found == _properties.end() ? _properties[std::string(name)] : found->second;
}
