/*
 * Tests how the look of a material is saved, restored and generated from recipes. MaterialInfo
 * takes a snapshot of a material, and its JSON form serves as the measure of whether two looks are
 * the same. The last test covers how a group picks a recipe of the kind asked for.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/record_json.h"
#include "support/engine_test.h"
#include "workshop/skins/skin_item.h"

namespace {

using Database::MaterialInfo;
using SkinsTest = EngineTest;

TEST_F(SkinsTest, ASnapshotSavesTheListedPropertiesInTableOrderAndBringsThemBack) {
  Material material;
  // The snapshot drops the space and the instance suffix, so this is saved as PlainSkin.
  material.SetName("Plain Skin (Instance)");
  // Set before _NormalOnRed but saved after it, which shows that the order of setting does not
  // count.
  material.SetFloat("_EnableRainbow", 1);
  material.SetFloat("_NormalOnRed", 0.1f);
  material.SetFloat("_Unlisted", 3);
  material.SetTexture("_CamoPatternMap", Resources::Get<Texture>("PatternTiger"));
  // A texture that is null is left out of the snapshot, like the unlisted float above.
  material.SetTexture("_MaskChangeTex", nullptr);
  material.SetColor("_Color", {1, 0.5f, 0, 1});
  material.SetVector("_MaskScale", {2, 3, 0, 0});

  const std::string saved = ToJson(MaterialInfo::Create(material));
  // _EnableRainbow is set once but comes out twice, and the four-part _MaskScale is filed under
  // _vectors2. Saved data has this shape, so a change to it also changes what can be read back.
  EXPECT_EQ(Json::parse(saved), Json::parse(R"({"materialName": "PlainSkin", "propertyInfos": {
    "_textures": [{"name": "_CamoPatternMap", "value": "PatternTiger"}],
    "_floats": [{"name": "_NormalOnRed", "value": 0.1}, {"name": "_EnableRainbow", "value": 1},
                {"name": "_EnableRainbow", "value": 1}],
    "_ints": [],
    "_colors": [{"name": "_Color", "value": {"r": 1, "g": 0.5, "b": 0, "a": 1}}],
    "_vectors2": [{"name": "_MaskScale", "value": {"x": 2, "y": 3, "z": 0, "w": 0}}]}})"));
  // Two snapshots of one material do not compare equal, so compare their JSON to learn whether the
  // looks match.
  EXPECT_NE(MaterialInfo::Create(material), MaterialInfo::Create(material));

  const auto restored = std::make_shared<Material>();
  restored->SetName("PlainSkin");
  FromJson<MaterialInfo>(saved).ApplyTo({restored});
  EXPECT_EQ(ToJson(MaterialInfo::Create(*restored)), saved);
}

TEST_F(SkinsTest, EveryRecipeMakesASkinOfItsOwnAndLeavesTheTemplateAlone) {
  const auto plain = Resources::Get<Material>("PlainSkin");
  const std::string untouched = ToJson(MaterialInfo::Create(*plain));
  const auto recipes = Resources::Get<SkinItemGroup>("SkinItemGroup");
  // Starts with the template's own look, so that a recipe which changes nothing fails as a
  // duplicate.
  std::set<std::string> skins{untouched};

  for (const Build::SkinItem& recipe : *recipes) {
    const MaterialInfo skin = recipe.GetMaterial(plain, {2, 2}, {});
    SCOPED_TRACE(ToJson(skin));
    // The skin goes onto a copy, which keeps the template as it was for the next recipe.
    const Asset<Material> worn = Resources::Get<Material>(skin.materialName)->Copy();
    skin.ApplyTo({worn});
    EXPECT_THAT(worn->GetTexture("_CamoPatternMap")->Name(), testing::StartsWith("Pattern"));
    EXPECT_EQ(worn->GetColor("_CamoRedTint").a, 1);
    // A moving mask without tints of its own would wipe the pattern off.
    EXPECT_GE(worn->GetColor("Color_DD14EC1F").a, worn->GetFloat("Boolean_A29FA5AD"));
    EXPECT_TRUE(skins.insert(ToJson(skin)).second);
    EXPECT_EQ(ToJson(MaterialInfo::Create(*plain)), untouched);
  }
}

TEST_F(SkinsTest, ADrawTakesTheOtherKindOnlyWhenItsOwnHasNone) {
  // Each of these groups holds a single item, and the draw asks for the kind that is not there.
  AddContent("asset", "Custom", R"({"_items": [{"_isCustom": true}]})");
  AddContent("asset", "Generated", R"({"_items": [{}]})");
  EXPECT_TRUE(Resources::Get<SkinItemGroup>("Custom")->Draw(false).IsCustom());
  EXPECT_FALSE(Resources::Get<SkinItemGroup>("Generated")->Draw(true).IsCustom());

  const auto both = Resources::Get<SkinItemGroup>("SkinItemGroup");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(both->Draw(i % 2).IsCustom(), i % 2 == 1);
}

}  // namespace
