/*
 * Holds a weapon's current skin, puts it on the renderers and turns it to and from saved text.
 * Restored, default and random skins all pass through UpdateMaterial, which keeps the stored info,
 * the renderers and the listeners in step.
 */
#include "workshop/skins/skin_builder.h"

#include "engine/random.h"
#include "workshop/builders/saved_text.h"

using Database::MaterialInfo;

namespace Build {

std::string SkinBuilder::ToSave() { return ToJson(_info); }

void SkinBuilder::Restore(const std::string& json) {
  // Text that yields no skin leaves the current one in place.
  if (const auto saved = ReadSavedText<MaterialInfo>(*this, json)) UpdateMaterial(*saved);
}

void SkinBuilder::UpdateMaterial(MaterialInfo info) {
  _info = std::move(info);
  _info.ApplyTo(_renderers);
  // Raised last, so listeners find the new skin in Info() and on the renderers.
  Updated.Raise(*this);
}

void SkinBuilder::ApplyRandomSkin() {
  // With a probability of 0.3, a value of 0.12 asks for a custom recipe and 0.5 for a rule-drawn
  // one.
  const SkinItem recipe = Skins().Draw(Random::Value() < _customSkinProbability);
  UpdateMaterial(recipe.GetMaterial(_randomMaterial, _patternScale, _color));
  RandomCamoApplied.Raise(*this);
}

const MaterialInfo& SkinBuilder::DefaultMaterialInfo() {
  // OnCreate calls this early, so the snapshot is taken before random skins work on the same
  // material.
  if (!_defaultMaterialInfo) _defaultMaterialInfo = MaterialInfo::Create(*_randomMaterial);
  return *_defaultMaterialInfo;
}

const SkinItemGroup& SkinBuilder::Skins() {
  if (!_skins) _skins = Resources::Get<SkinItemGroup>(_skinsName);
  return *_skins;
}

void SkinBuilder::Describe(Fields& fields) {
  FeaturePartBuilder::Describe(fields);
  fields.Add("_renderers", _renderers);
  fields.Add("_randomMaterial", _randomMaterial);
  fields.Add("_skinsName", _skinsName);
  fields.Add("_customSkinProbability", _customSkinProbability);
  fields.Add("_patternScale", _patternScale);
  fields.Add("_color", _color);
  fields.Watch("Pattern", [this] {
    const auto& textures = _info.propertyInfos->_textures;
    return textures.empty() ? std::string() : textures.front().value;
  });
}

}  // namespace Build
