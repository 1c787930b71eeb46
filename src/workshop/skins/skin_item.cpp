/*
 * Turns a skin recipe into a MaterialInfo. A custom recipe is read from its own material;
 * otherwise the rules draw values onto the sample, a snapshot is taken, and the earlier values are
 * written back. Draw picks the recipe in the first place.
 */
#include "workshop/skins/skin_item.h"

#include "engine/random.h"
#include "foundation/utilities/sequences.h"

using Database::MaterialInfo;
using LinqExtensions::GetRandom;

namespace {

/// A recipe may leave a group out.
template <class Group>
auto RulesOf(const Asset<Group>& group) {
  // A missing group gives the items of a default-made one, so the loops below need no null test.
  // The list is returned by value and outlives that temporary group.
  return group ? group->Items() : Group().Items();
}

float Within(Vec2 range) { return Random::Range(range.x, range.y); }

// Runs after the rules, so this color replaces one they may have drawn for "_Color", and the
// snapshot comes last to include it.
MaterialInfo Finish(Material& material, Vec2 scale, Color color) {
  material.SetVector(MaterialInfo::TEXTURE_SCALES.front(), {scale, 0, 0});
  material.SetColor("_Color", color);
  return MaterialInfo::Create(material);
}

}  // namespace

namespace Build {

MaterialInfo SkinItem::GetMaterial(const Asset<Material>& sample, Vec2 scale, Color color) const {
  if (_isCustom) return Finish(*_material, scale, color);
  const MaterialInfo before = MaterialInfo::Create(*sample);
  DrawProperties(*sample);
  // The result must be taken before the restore below, which overwrites the drawn values.
  MaterialInfo result = Finish(*sample, scale, color);
  before.ApplyTo({sample});
  return result;
}

void SkinItem::DrawProperties(Material& sample) const {
  for (const auto& rule : RulesOf(_propertyAndTextureGroup)) {
    sample.SetTexture(rule.PropertyName(), GetRandom(rule.Textures()));
  }
  for (const auto& [name, range] : RulesOf(_floatPropertyGroup)) {
    if (sample.HasProperty(name)) sample.SetFloat(name, Within(range));
  }
  for (const auto& [name, probability] : RulesOf(_boolPropertyGroup)) {
    // Switches are stored as floats. At a probability of 0.25, a draw of 0.2 gives 1 and a draw of
    // 0.6 gives 0.
    if (sample.HasProperty(name)) sample.SetFloat(name, Random::Value() <= probability ? 1 : 0);
  }
  for (const auto& [name, rangeX, rangeY] : RulesOf(_vector2PropertyGroup)) {
    if (sample.HasProperty(name)) sample.SetVector(name, {Within(rangeX), Within(rangeY), 0, 0});
  }
  for (const auto& rule : RulesOf(_colorPropertyGroup)) {
    sample.SetColor(rule.PropertyName(), GetRandom(rule.Colors()));
  }
}

void SkinItem::Describe(Fields& fields) {
  fields.Add("_name", _name);
  fields.Add("_isCustom", _isCustom);
  fields.Add("_material", _material);
  fields.Add("_propertyAndTextureGroup", _propertyAndTextureGroup);
  fields.Add("_floatPropertyGroup", _floatPropertyGroup);
  fields.Add("_boolPropertyGroup", _boolPropertyGroup);
  fields.Add("_vector2PropertyGroup", _vector2PropertyGroup);
  fields.Add("_colorPropertyGroup", _colorPropertyGroup);
}

}  // namespace Build

Build::SkinItem SkinItemGroup::Draw(bool custom) const {
  std::vector<Build::SkinItem> candidates;
  for (const Build::SkinItem& item : Items()) {
    if (item.IsCustom() == custom) candidates.push_back(item);
  }
  // If three recipes are all rule-drawn and a custom one is asked for, no candidate is found and
  // the pick is made among all three.
  return GetRandom(candidates.empty() ? Items() : candidates);
}
