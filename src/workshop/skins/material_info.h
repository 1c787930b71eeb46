#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/render/renderer.h"
#include "workshop/skins/shader_property_utils.h"

namespace Database {

/// A skin as it is saved: the name of a base material and the values of its skin properties.
struct MaterialInfo {
  using ShaderPropertyType = Database::ShaderPropertyType;

  template <class T>
  struct PropertyAndValue {
    std::string name;
    T value{};

    bool operator==(const PropertyAndValue&) const = default;
    void Describe(Fields& fields) {
      fields.Add("name", name);
      fields.Add("value", value);
    }
  };

  struct PropertyInfos {
    /// By the texture's name.
    std::vector<PropertyAndValue<std::string>> _textures;
    std::vector<PropertyAndValue<float>> _floats;
    std::vector<PropertyAndValue<int>> _ints;
    std::vector<PropertyAndValue<Color>> _colors;
    std::vector<PropertyAndValue<Vec4>> _vectors2;

    void Describe(Fields& fields);
  };

  struct PropertyTypeAndNames {
    ShaderPropertyType type;
    std::vector<std::string> names;
  };

  /// The pattern's tiling, which no snapshot holds.
  static constexpr std::array TEXTURE_SCALES{"_PatternTiling"};
  /// What a snapshot holds. content/shaders/Skin.glsl tells what each means.
  static const std::vector<PropertyTypeAndNames> PROPERTY_TYPES_AND_NAMES;

  static MaterialInfo Create(const Material& material);

  void ApplyTo(const std::vector<Asset<Material>>& materials) const;
  /// Gives the renderers one new copy of the base material, if there is one of that name.
  void ApplyTo(const std::vector<Ref<Renderer>>& renderers) const;

  /// A snapshot equals only its own copies, never another of the same values.
  bool operator==(const MaterialInfo&) const = default;
  size_t Hash() const;

  bool IsValid() const { return !materialName.empty(); }
  void Describe(Fields& fields);

  std::string materialName;
  std::shared_ptr<PropertyInfos> propertyInfos = NoProperties();

 private:
  static const std::shared_ptr<PropertyInfos>& NoProperties();
};

}  // namespace Database
