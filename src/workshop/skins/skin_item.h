#pragma once

#include "workshop/skins/material_info.h"
#include "workshop/skins/property_groups.h"

namespace Build {

/// The recipe of a skin: a ready-made material, or rules by which to draw one.
class SkinItem {
 public:
  bool IsCustom() const { return _isCustom; }

  /// The rules run on `sample`, which gets its values back afterwards.
  Database::MaterialInfo GetMaterial(const Asset<Material>& sample, Vec2 scale, Color color) const;

  void Describe(Fields& fields);

 private:
  void DrawProperties(Material& sample) const;

  std::string _name;
  bool _isCustom = false;
  Asset<Material> _material;
  Asset<PropertyAndTextureGroupScriptable> _propertyAndTextureGroup;
  Asset<FloatPropertyGroup> _floatPropertyGroup;
  Asset<BoolPropertyGroup> _boolPropertyGroup;
  Asset<Vector2PropertyGroup> _vector2PropertyGroup;
  Asset<ColorPropertyGroup> _colorPropertyGroup;
};

}  // namespace Build

/// The catalogue of skin recipes.
class SkinItemGroup : public ItemGroupScriptableObject<Build::SkinItem> {
 public:
  /// A recipe of that kind, or of the other when there is none. Throws when the list is empty.
  Build::SkinItem Draw(bool custom) const;
};
