/*
 * Checks how materials are read from JSON content, how one extends another, and that mistakes in
 * them are reported as ContentError. Content is added under a name and then loaded through
 * Resources, the way the game gets it.
 */
#include "engine/render/material.h"

#include "support/engine_test.h"

namespace {

using MaterialTest = EngineTest;

// Blend, tint and amount come from Derived itself; shader, tile size and main texture come from
// GalleryTile, which it extends.
TEST_F(MaterialTest, ExtendsAnotherAndCopiesAreIndependent) {
  AddContent("material", "Derived", R"({"extends": "GalleryTile", "blend": "Additive",
      "properties": {"_Tint": "#ff0000", "_Amount": 0.5, "_Empty": ""}})");
  const Asset<Material> material = Resources::Get<Material>("Derived");
  EXPECT_EQ(material->Shader(), "Lit");
  EXPECT_EQ(material->Blend(), BlendMode::Additive);
  EXPECT_EQ(material->GetColor("_Tint"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(material->GetVector("_TileSize"), Vec4(0.6f, 0.6f, 0, 0));
  EXPECT_EQ(material->GetTexture("_MainTex")->Name(), "GalleryTile");
  EXPECT_TRUE(material->HasProperty("_Empty"));

  // The copy keeps the name, but changing or adding properties on it leaves the loaded material,
  // which other users may share, as it was.
  const Asset<Material> copy = material->Copy();
  copy->SetFloat("_Amount", 2);
  copy->SetFloat("_New", 1);
  EXPECT_EQ(copy->Name(), "Derived");
  EXPECT_EQ(material->GetFloat("_Amount"), 0.5f);
  EXPECT_FALSE(material->HasProperty("_New"));
}

TEST_F(MaterialTest, BrokenOnesAreContentErrors) {
  // The cases are an unknown shader, blend mode and field, a missing texture, a material that
  // extends itself, which must not recurse forever, and a vector of five numbers.
  for (const char* json : {R"({"shader": "Nothing"})", R"({"blend": "Soft"})", R"({"colour": 1})",
                           R"({"properties": {"_MainTex": "Nothing"}})", R"({"extends": "Bad"})",
                           R"({"properties": {"_Long": [1, 2, 3, 4, 5]}})"}) {
    AddContent("material", "Bad", json);
    EXPECT_THROW(Resources::Get<Material>("Bad"), ContentError) << json;
  }
}

}  // namespace
