/*
 * Translates between a typed variant and the matching getter or setter of a material. The type
 * argument picks the branch, not the kind the variant holds, so both must agree when writing.
 */
#include "workshop/skins/shader_property_utils.h"

#include <stdexcept>

namespace Database::ShaderPropertyUtils {

Value GetValue(const Material& material, const std::string& property, ShaderPropertyType type) {
  switch (type) {
    case ShaderPropertyType::Texture:
      return material.GetTexture(property);
    case ShaderPropertyType::Float:
      return material.GetFloat(property);
    case ShaderPropertyType::Int:
      // Whole numbers travel as floats in the material, and the cast drops any fraction: 2.9 reads
      // as 2.
      return static_cast<int>(material.GetFloat(property));
    case ShaderPropertyType::Color:
      return material.GetColor(property);
    case ShaderPropertyType::Vector2:
      return material.GetVector(property);
  }
  throw std::out_of_range("propertyType");
}

void SetValue(Material& material, const std::string& property, ShaderPropertyType type,
              const Value& value) {
  switch (type) {
    case ShaderPropertyType::Texture:
      return material.SetTexture(property, std::get<Asset<Texture>>(value));
    case ShaderPropertyType::Float:
      return material.SetFloat(property, std::get<float>(value));
    case ShaderPropertyType::Int:
      // A float holds whole numbers exactly up to 16777216; beyond that, neighbours can merge, so
      // 16777217 would read back as 16777216.
      return material.SetFloat(property, static_cast<float>(std::get<int>(value)));
    case ShaderPropertyType::Color:
      return material.SetColor(property, std::get<Color>(value));
    case ShaderPropertyType::Vector2:
      return material.SetVector(property, std::get<Vec4>(value));
  }
  throw std::out_of_range("type");
}

}  // namespace Database::ShaderPropertyUtils
