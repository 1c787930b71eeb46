/*
 * Loads templates, scenes and stored records from JSON text and checks the objects, messages or
 * text that come out. Template tests register content by name and then spawn, load or copy it,
 * using probes to show resolved fields and references. Their trace also shows whether anything ran
 * that should have stayed inert. Records use the same kind of field description in both
 * directions, but are more lenient about unknown fields.
 */
#include "../scene/probe.h"
#include "engine/assets/asset_loader.h"
#include "engine/assets/project.h"
#include "engine/assets/record_json.h"
#include "engine/assets/tree_loader.h"
#include "engine/scene/instantiate.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Content = ProbeTest;

namespace {

/// Refuses a number below 0 by the name of its field.
class CheckedProbe : public Probe {
 protected:
  void Validate() override {
    // The field's name is passed apart from the message, so the report can name the parameter that
    // supplied the value instead: a number given as "$n" is reported as "n".
    if (number < 0) throw FieldError("number", "must not be below 0");
  }
};

}  // namespace

TEST_F(Content, TemplatesExtendNestAndTakeParameters) {
  // A value that is just "$n" keeps its type and can fill a number, while "${who}" is spliced into
  // a longer text. Both fall back to the defaults in "params".
  AddContent("template", "Part", R"({"params": {"n": 1, "who": "pin"},
      "Probe": {"number": "$n", "friend": "${who}-end"},
      "children": {"pin-end": {}, "bolt-end": {}, "spare": {}}})");
  AddContent("template", "Base", R"({"children": {"left": {"extends": "Part"},
      "right": {"extends": "Part", "params": {"n": "$size"}}}})");
  // The overrides reach into a child that the base template made. "class" swaps the type of its
  // Probe but keeps the fields, and null removes the inherited child.
  GameObject& root = Spawn(R"({"extends": "Base", "params": {"size": 5}, "children": {
      "left": {"params": {"who": "bolt"}, "Probe": {"class": "EarlyProbe"},
               "children": {"spare": null}}}})");

  const Probe& left = *root.Find("left")->GetComponent<EarlyProbe>();
  const Probe& right = *root.Find("right")->GetComponent<Probe>();
  EXPECT_EQ(left.number, 1);
  EXPECT_EQ(right.number, 5);
  EXPECT_EQ(left.friendObject->Path(), "test/left/bolt-end");
  EXPECT_EQ(right.friendObject->Path(), "test/right/pin-end");
  EXPECT_EQ(root.Find("left/spare"), nullptr);
}

TEST_F(Content, ARepeatedChildIsCopiedAStepApart) {
  GameObject& root = Spawn(R"({"params": {"n": 3}, "children": {"link": {
      "position": [1, 0, 0], "repeat": {"count": "$n", "step": [0, -2, 0]},
      "Probe": {"friend": "pin"}, "children": {"pin": {}}}}})");

  EXPECT_EQ(root.GetTransform().ChildCount(), 3u);
  // The first copy, link-1, stays at the given position, so the third is two steps away: 0 - 2 * 2
  // = -4.
  EXPECT_EQ(root.Find("link-3")->GetTransform().Position(), Vec3(1, -4, 0));
  // There are three pins in the tree, yet the reference is not ambiguous, because each copy
  // resolves it among its own children.
  EXPECT_EQ(root.Find("link-2")->GetComponent<Probe>()->friendObject->Path(), "test/link-2/pin");
}

TEST_F(Content, AFaultNamesItsFileAndPlaceAndLeavesNothingBehind) {
  // Each part is placed as the child "part" of the template Bad, which is where the paths in the
  // messages come from. A parameter is accepted if the extended template declares it or something
  // below uses it. That is why a lone "n" is refused, while in the case with child x, which uses
  // "$n", the complaint is about "m".
  const std::pair<std::string, std::string> cases[] = {
      {R"({"Probe": {"numbre": 1}})", R"(Bad/part: Probe: unknown field "numbre")"},
      {R"({"Probe": {"number": "1"}})", "Bad/part: Probe.number: expected a whole number"},
      // A refused value is shown.
      {R"({"Probe": {"number": 2.5}})", "Probe.number: expected a whole number, not 2.5"},
      {R"({"position": [0, 1]})", "position: expected a list of 3 numbers, not [0,1]"},
      {R"({"ParticleSystem": {"renderMode": "Flat"}})",
       R"(ParticleSystem.renderMode: expected one of Billboard, Aligned, None, not "Flat")"},
      {R"({"ParticleSystem": {"duration": 0}})",
       "Bad/part: ParticleSystem: duration must be above 0, not 0"},
      {R"({"ParticleSystem": {"trail": {"time": -1}}})",
       "Bad/part: ParticleSystem: trail.time must be above 0, not -1"},
      {R"({"Probe": {"friend": "x"}})", R"(Bad/part: Probe.friend: no object "x")"},
      {R"({"Probe": {"friend": "x"}, "children": {"a": {"children": {"x": {}}},
                                                  "b": {"children": {"x": {}}}}})",
       "both Bad/part/a/x and Bad/part/b/x match"},
      {R"({"Prboe": {}})", R"(Bad/part: Prboe: unknown component "Prboe")"},
      {R"({"postion": [0, 0, 0]})", R"(Bad/part: unknown field "postion")"},
      {R"({"layer": "Sky"})", R"(Bad/part: no layer is named "Sky")"},
      {R"({"AudioSource": {"clip": "Bang"}})", R"(AudioSource.clip: no sound is named "Bang")"},
      {R"({"drawing": "RIFLE_1", "children": {"x": {"at": "nose"}}})",
       R"(Bad/part/x: at: RIFLE_1 has no marker "nose")"},
      {R"({"extends": "Nothing"})", R"(no template is named "Nothing")"},
      {R"({"extends": "Bad"})", "extends itself"},
      {R"({"Probe": {"number": "$n"}})", R"(no parameter is named "n")"},
      {R"({"params": {"n": 1}})", R"(part.params: unknown param "n")"},
      {R"({"extends": "Counter", "params": {"n": 2, "nn": 3}})",
       R"(part.params: unknown param "nn")"},
      {R"({"params": {"n": 1}, "children": {"x": {"params": {"m": 1}, "Probe": {"number": "$n"}}}})",
       R"(part.children.x.params: unknown param "m")"},
      {R"({"CheckedProbe": {"number": -1}})", "Bad/part: CheckedProbe: number must not be below 0"},
      {R"({"params": {"n": -1}, "children": {"x": {"repeat": {"count": 2},
                                                  "CheckedProbe": {"number": "$n"}}}})",
       "Bad/part/x-1: CheckedProbe: n must not be below 0"},
      {"{\n\n  oops}", "line 3"}};
  // The type has to be registered before the loop, or its cases would fail as an unknown component
  // instead of in Validate.
  RegisterComponent<CheckedProbe>("CheckedProbe");
  AddContent("template", "Counter", R"({"params": {"n": 1}, "Probe": {"number": "$n"}})");
  for (const auto& [part, complaint] : cases) {
    AddContent("template", "Bad", R"({"Probe": {}, "children": {"part": )" + part + "}}");
    EXPECT_THAT([] { Template<>::Named("Bad"); },
                ThrowsMessage<ContentError>(testing::AllOf(
                    testing::StartsWith("Bad.template.json:"), HasSubstr(complaint))));
  }
  // The Probe at the root of Bad is well formed, so a step gives any leftover of a failed load the
  // chance to show up in the trace.
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre());
}

TEST_F(Content, ReleasingATemplateTakesNothingFromItsCopies) {
  AddContent("template", "Gun", R"({"Probe": {"friend": "bolt"}, "children": {"bolt": {}}})");
  const AssetHandle load = AssetLoader::Load("Gun");
  const AssetHandle missing = AssetLoader::Load("Nothing");
  // Even content that is already at hand is not delivered within the call to Load; the result
  // comes with a later step.
  EXPECT_FALSE(load->isDone);
  Step();
  ASSERT_TRUE(load->Succeeded());
  EXPECT_TRUE(missing->isDone && !missing->Succeeded());
  EXPECT_THAT(TakeTrace(), ElementsAre()) << "templates are inert";

  const Ref<GameObject> original = &load->result->Root();
  const Ref<GameObject> copy = Instantiate(*original);
  // Release takes the template's root object, not the handle.
  AssetLoader::Release(*original);
  Step();
  EXPECT_FALSE(original);
  // A reference still pointing at the original's bolt would be empty by now, so this shows that
  // copying redirected it to the copy's own bolt.
  EXPECT_TRUE(copy->GetComponent<Probe>()->friendObject);
}

TEST_F(Content, EverySceneOfTheProjectLoads) {
  for (const std::string& name : Project::Current().scenes) {
    EXPECT_NO_THROW(TreeLoader::LoadScene(name)) << name;
  }
}

namespace {

struct Saved {
  float share = 0.1f;
  Color tint{1, 0.5f, 0, 1};
  std::vector<Vec2> points;

  // One description serves writing and reading. The order of the calls is the order of the fields
  // in the text, and a field missing from the text keeps its initial value.
  void Describe(Fields& fields) {
    fields.Add("share", share);
    fields.Add("tint", tint);
    fields.Add("points", points);
  }
};

}  // namespace

TEST_F(Content, RecordsGoToStoredTextAndBack) {
  const std::string text =
      R"({"share":0.1,"tint":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},"points":[{"x":1.5,"y":2.0}]})";
  // The share is a float, yet it has to be written as 0.1 and not with the digits it gains when
  // widened to double.
  EXPECT_EQ(ToJson(Saved{.points = {{1.5f, 2}}}), text);
  EXPECT_EQ(ToJson(FromJson<Saved>(text)), text);
  // Unlike in a template, an unknown field is no error here.
  EXPECT_EQ(FromJson<Saved>(R"({"newer": 1})").share, 0.1f);
  // 1e99 is valid JSON but too large for a float. A point without its y is refused, although a
  // record may lack whole fields.
  for (const char* rubbish : {"", "{", "[]", R"({"share": 1e99})", R"({"points": [{"x": 1}]})"}) {
    EXPECT_THROW(FromJson<Saved>(rubbish), ContentError) << rubbish;
  }
}
