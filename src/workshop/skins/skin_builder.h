#pragma once

#include <optional>

#include "workshop/builders/part_builder.h"
#include "workshop/skins/skin_item.h"

namespace Build {

/// Dresses a weapon in a random camouflage, or in none.
class SkinBuilder : public FeaturePartBuilder {
 public:
  static inline Event<SkinBuilder&> RandomCamoApplied;

  std::string ToSave() override;
  void Restore(const std::string& json) override;

  /// The current skin; empty until one is applied or restored.
  const Database::MaterialInfo& Info() const { return _info; }
  void UpdateMaterial(Database::MaterialInfo info);
  void ApplyDefaultSkin() { UpdateMaterial(DefaultMaterialInfo()); }
  void ApplyRandomSkin();

  /// The skin without camouflage.
  const Database::MaterialInfo& DefaultMaterialInfo();
  const SkinItemGroup& Skins();
  std::string RandomCamoUsesId() const { return Id(); }

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override { DefaultMaterialInfo(); }

 private:
  std::vector<Ref<Renderer>> _renderers;
  /// What generated skins start from.
  Asset<Material> _randomMaterial;
  std::string _skinsName = "SkinItemGroup";
  float _customSkinProbability = 0.3f;
  Vec2 _patternScale{2, 2};
  Color _color;

  Database::MaterialInfo _info;
  std::optional<Database::MaterialInfo> _defaultMaterialInfo;
  Asset<SkinItemGroup> _skins;
};

}  // namespace Build
