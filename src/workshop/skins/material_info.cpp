/*
 * Takes a snapshot of a material's skin properties and writes it back to materials or renderers.
 * Create walks the table of property names and Store sorts each value into a list by its kind;
 * ApplyTo sends those lists through ShaderPropertyUtils again. Textures and the base material are
 * kept by name and looked up in ResourceManager when applied. Copies of a snapshot share one
 * PropertyInfos, so a change made through one shows in the others.
 */
#include "workshop/skins/material_info.h"

#include "foundation/coins/resource_manager.h"

namespace Database {
namespace {

using Value = ShaderPropertyUtils::Value;

// The search resumes where the text was cut, so neighbouring repeats go too. The unwanted text
// must not be empty, or the loop would not end.
std::string Without(std::string text, std::string_view unwanted) {
  for (size_t at = 0; (at = text.find(unwanted, at)) != std::string::npos;) {
    text.erase(at, unwanted.size());
  }
  return text;
}

// A missing or unnamed texture is left out, as it could not be found again by name; applying the
// snapshot then leaves that property alone.
void Store(MaterialInfo::PropertyInfos& infos, const std::string& name, const Value& value) {
  if (const auto* texture = std::get_if<Asset<Texture>>(&value)) {
    if (*texture && !(*texture)->Name().empty()) {
      infos._textures.push_back({name, (*texture)->Name()});
    }
  }
  if (const auto* number = std::get_if<float>(&value)) infos._floats.push_back({name, *number});
  if (const auto* whole = std::get_if<int>(&value)) infos._ints.push_back({name, *whole});
  if (const auto* color = std::get_if<Color>(&value)) infos._colors.push_back({name, *color});
  if (const auto* vector = std::get_if<Vec4>(&value)) infos._vectors2.push_back({name, *vector});
}

// Pairs are written in order, so for a repeated name the last value stands. Create reads both from
// the same material, which makes them equal.
template <class Pairs>
void SetAll(Material& material, ShaderPropertyType type, const Pairs& pairs) {
  for (const auto& [name, value] : pairs)
    ShaderPropertyUtils::SetValue(material, name, type, value);
}

}  // namespace

// Saved skins list their properties in this order, the repeated ones too.
const std::vector<MaterialInfo::PropertyTypeAndNames> MaterialInfo::PROPERTY_TYPES_AND_NAMES{
    {ShaderPropertyType::Texture, {"_CamoPatternMap", "_NormalMap_Pattern", "_MaskChangeTex"}},
    {ShaderPropertyType::Color,
     {"_CamoBlackTint", "_CamoRedTint", "_CamoGreenTint", "_CamoBlueTint", "Color_DD14EC1F",
      "Color_BB4E698A", "Color_A4965543", "_Color", "_GlowColorSaber"}},
    {ShaderPropertyType::Float,
     {"Vector1_71D4F6E", "_EnableCamoDistortion", "Boolean_A29FA5AD", "_NormalOnRed",
      "_NormalOnGreen", "_NormalOnBlue", "_NormalOnBlack", "Boolean_A29FA5AD_1", "_EnableRainbow",
      "_EnableRainbow", "_NormalOnAll", "_DistortionSpeed", "_DistortionScale", "_DistortionPower",
      "Vector1_9d55d8f80d2142999c31e938967dff93", "Vector1_9d55d8f80d2142999c31e938967dff93",
      "_DistortionScale"}},
    {ShaderPropertyType::Vector2,
     {"_InMinMaxColorChange", "_MaskMovement", "_MaskScale", "_NormalMapPatternTilling"}}};

MaterialInfo MaterialInfo::Create(const Material& material) {
  // "Gold Camo (Instance)" becomes "GoldCamo", the name under which ApplyTo looks for the base
  // material. The fresh PropertyInfos keeps Create from writing into the shared empty one.
  MaterialInfo info{Without(Without(material.Name(), "(Instance)"), " "),
                    std::make_shared<PropertyInfos>()};
  for (const auto& [type, names] : PROPERTY_TYPES_AND_NAMES) {
    for (const std::string& name : names) {
      if (!material.HasProperty(name)) continue;
      Store(*info.propertyInfos, name, ShaderPropertyUtils::GetValue(material, name, type));
    }
  }
  return info;
}

void MaterialInfo::ApplyTo(const std::vector<Asset<Material>>& materials) const {
  for (const Asset<Material>& material : materials) {
    for (const auto& [name, texture] : propertyInfos->_textures) {
      ShaderPropertyUtils::SetValue(*material, name, ShaderPropertyType::Texture,
                                    ResourceManager::GetTexture(texture));
    }
    SetAll(*material, ShaderPropertyType::Float, propertyInfos->_floats);
    SetAll(*material, ShaderPropertyType::Int, propertyInfos->_ints);
    SetAll(*material, ShaderPropertyType::Color, propertyInfos->_colors);
    SetAll(*material, ShaderPropertyType::Vector2, propertyInfos->_vectors2);
  }
}

void MaterialInfo::ApplyTo(const std::vector<Ref<Renderer>>& renderers) const {
  const Asset<Material> source = IsValid() ? ResourceManager::GetMaterial(materialName) : nullptr;
  if (!source) return;
  // The values go into a copy, so the base material keeps its own for the next skin. Without a
  // valid name or a source the renderers keep what they have.
  const Asset<Material> material = source->Copy();
  ApplyTo({material});
  for (Renderer* renderer : renderers) {
    if (renderer) renderer->SetMaterial(material);
  }
}

// Uses the address of the properties, not their values, to agree with operator==, which compares
// the shared pointers.
size_t MaterialInfo::Hash() const {
  return std::hash<std::string>()(materialName) ^ std::hash<PropertyInfos*>()(propertyInfos.get());
}

void MaterialInfo::Describe(Fields& fields) {
  fields.Add("materialName", materialName);
  fields.Add("propertyInfos", propertyInfos);
}

void MaterialInfo::PropertyInfos::Describe(Fields& fields) {
  fields.Add("_textures", _textures);
  fields.Add("_floats", _floats);
  fields.Add("_ints", _ints);
  fields.Add("_colors", _colors);
  fields.Add("_vectors2", _vectors2);
}

// Gives default-made infos a non-null pointer to one common object, so two of them compare equal.
// Being a local static, it is ready even for infos built during static initialization.
const std::shared_ptr<MaterialInfo::PropertyInfos>& MaterialInfo::NoProperties() {
  static const auto none = std::make_shared<PropertyInfos>();
  return none;
}

}  // namespace Database
