#pragma once

// The rules by which a generated skin draws its properties. Each group is a list in a data asset.

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/texture.h"
#include "foundation/assets/item_group_scriptable_object.h"

/// A texture property and the textures it may take.
class PropertyAndTextureGroup {
 public:
  const std::string& PropertyName() const { return _propertyName; }
  const std::vector<Asset<Texture>>& Textures() const { return _textures; }

  void Describe(Fields& fields) {
    fields.Add("_propertyName", _propertyName);
    fields.Add("_textures", _textures);
  }

 private:
  std::string _propertyName;
  std::vector<Asset<Texture>> _textures;
};

class PropertyAndTextureGroupScriptable
    : public ItemGroupScriptableObject<PropertyAndTextureGroup> {
  const char* ListName() const override { return "_propertyAndTextureGroups"; }
};

/// A number and the least and most it may be.
struct FloatProperty {
  std::string propertyName;
  Vec2 range{0};

  void Describe(Fields& fields) {
    fields.Add("propertyName", propertyName);
    fields.Add("range", range);
  }
};

class FloatPropertyGroup : public ItemGroupScriptableObject<FloatProperty> {
  const char* ListName() const override { return "_values"; }
};

/// A switch and its chance of being on.
struct BoolPropertyAndProbability {
  std::string property;
  float probability = 0;

  void Describe(Fields& fields) {
    fields.Add("property", property);
    fields.Add("probability", probability);
  }
};

class BoolPropertyGroup : public ItemGroupScriptableObject<BoolPropertyAndProbability> {};

/// A vector and the least and most that its x and its y may be.
struct Vector2Property {
  std::string propertyName;
  Vec2 rangeX{0};
  Vec2 rangeY{0};

  void Describe(Fields& fields) {
    fields.Add("propertyName", propertyName);
    fields.Add("rangeX", rangeX);
    fields.Add("rangeY", rangeY);
  }
};

class Vector2PropertyGroup : public ItemGroupScriptableObject<Vector2Property> {
  const char* ListName() const override { return "_values"; }
};

class ColorSwatchGroup : public ItemGroupScriptableObject<Color> {
  const char* ListName() const override { return "_colors"; }
};

/// A colour property and the colours it may take.
class PropertyAndColorGroup {
 public:
  const std::string& PropertyName() const { return _propertyName; }
  std::vector<Color> Colors() const {
    return _swatches ? _swatches->Items() : std::vector<Color>();
  }

  void Describe(Fields& fields) {
    fields.Add("propertyName", _propertyName);
    fields.Add("colorSwatches", _swatches);
  }

 private:
  std::string _propertyName;
  Asset<ColorSwatchGroup> _swatches;
};

class ColorPropertyGroup : public ItemGroupScriptableObject<PropertyAndColorGroup> {
  const char* ListName() const override { return "_colorProperties"; }
};

class StringGroup : public ItemGroupScriptableObject<std::string> {
  const char* ListName() const override { return "_values"; }
};
