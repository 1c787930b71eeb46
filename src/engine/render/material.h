#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/texture.h"

enum class BlendMode { Alpha, Additive, Opaque };
inline auto EnumNames(BlendMode) { return std::array{"Alpha", "Additive", "Opaque"}; }

/// A shader and the values of its uniforms. A property that was never set reads as zero or none.
class Material : public Resource {
 public:
  static constexpr const char* kKind = "material";

  Material() = default;
  explicit Material(std::string shader, BlendMode blend = BlendMode::Alpha, bool depthTest = true)
      : _shader(std::move(shader)), _blend(blend), _depthTest(depthTest) {}

  /// What sprites and lines are drawn with when they have no material.
  static const Material& ForSprites();
  static const Material& ForLines();

  /// A material of its own with the same name and values.
  Asset<Material> Copy() const { return std::make_shared<Material>(*this); }
  void Load(const FieldReader& source) override;

  const std::string& Shader() const { return _shader; }
  BlendMode Blend() const { return _blend; }
  /// Whether meshes in front hide what is drawn with this.
  bool DepthTest() const { return _depthTest; }

  bool HasProperty(std::string_view name) const { return _properties.contains(name); }
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Vec4 GetVector(std::string_view name) const { return Get(name).numbers; }
  Color GetColor(std::string_view name) const;
  const Asset<Texture>& GetTexture(std::string_view name) const { return Get(name).texture; }

  /// These add the property if the material lacks it.
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetVector(std::string_view name, Vec4 value) { Slot(name).numbers = value; }
  void SetColor(std::string_view name, Color value);
  void SetTexture(std::string_view name, Asset<Texture> value) { Slot(name).texture = value; }

 protected:
  void Describe(Fields& fields) override;

 private:
  struct Property {
    Vec4 numbers{0};
    Asset<Texture> texture;
  };

  const Property& Get(std::string_view name) const;
  Property& Slot(std::string_view name);
  void ReadProperty(const std::string& name, const FieldReader& value);

  std::string _shader = "Sprite";
  BlendMode _blend = BlendMode::Alpha;
  bool _depthTest = true;
  std::map<std::string, Property, std::less<>> _properties;
};
