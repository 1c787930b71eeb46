#pragma once

#include <string>
#include <variant>

#include "engine/assets/texture.h"
#include "engine/render/material.h"

namespace Database {

/// A `Vector2` property is held as four numbers.
enum class ShaderPropertyType { Texture, Float, Int, Color, Vector2 };

/// Reads and writes a material's property by its type. An unknown type throws `std::out_of_range`.
namespace ShaderPropertyUtils {

using Value = std::variant<Asset<Texture>, float, int, Color, Vec4>;

Value GetValue(const Material& material, const std::string& property, ShaderPropertyType type);
/// Throws `std::bad_variant_access` for a value of another kind than `type`.
void SetValue(Material& material, const std::string& property, ShaderPropertyType type,
              const Value& value);

}  // namespace ShaderPropertyUtils
}  // namespace Database
