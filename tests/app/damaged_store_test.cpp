/*
 * Checks that the game can be played on a store whose values have been damaged. A sound store is
 * first made by playing through weapons and a level; then each kind of damage is applied to some
 * or all of its keys and the game is launched on the result. A look round must leave the undamaged
 * values as they were, and playing everything again must raise no errors. The tests steer the game
 * through the guide and short scripts.
 */
#include <climits>
#include <regex>

#include "engine/preferences/preference_store.h"
#include "engine/render/rendering.h"
#include "engine/shared.h"
#include "hosts/headless/monkey/guide.h"
#include "hosts/headless/monkey/places.h"
#include "support/bounce_test.h"

namespace {

using Game::Bounce::LevelManager;

PreferenceStore& Store() { return Shared<PreferenceStore>(); }

/// What becomes of a stored value.
struct Damage {
  const char* name;
  std::function<PreferenceValue(const PreferenceValue&)> apply;
};

auto Becomes(PreferenceValue value) {
  return [value](const PreferenceValue&) { return value; };
}

/// In a text, what `pattern` finds is replaced.
auto Within(const char* pattern, const char* replacement) {
  return [=](const PreferenceValue& value) -> PreferenceValue {
    // Numbers and texts without a match come back unchanged, which Survive recognises as nothing
    // to test.
    const auto* text = std::get_if<std::string>(&value);
    return text ? std::regex_replace(*text, std::regex(pattern), replacement) : value;
  };
}

// The look-ahead keeps fractions out: ":12," matches, but in ":1.5," the digit is followed by a
// point.
constexpr const char* kWholeNumber = R"(:-?\d+(?=[,}]))";
// Takes exponents along, as in ":1.5e-7".
constexpr const char* kFraction = R"(:-?\d+\.[-\de]+)";

// The names become the names of the test cases, so they must be unique and made of letters and
// digits. Rubbish gives its length because the zero byte inside would otherwise end the text.
const Damage kDamages[] = {
    {"Rubbish", Becomes(std::string("\xff{{}%s\0../", 10))},
    {"Empty", Becomes("")},
    {"OtherJson", Becomes(R"({"propertyInfos":null,"attachmentAndStates":null,"saveDatas":[{}]})")},
    {"Zero", Becomes(0)},
    {"LeastInt", Becomes(INT_MIN)},
    {"GreatestInt", Becomes(INT_MAX)},
    {"NotANumber", Becomes(NAN)},
    {"Infinity", Becomes(INFINITY)},
    {"LeastFloat", Becomes(-3e38f)},
    {"GreatestFloat", Becomes(3e38f)},
    {"LeastTicks", Becomes("-9223372036854775808")},
    {"GreatestTicks", Becomes("9223372036854775807")},
    {"Year9999", Becomes("3155378975999999999")},
    {"CutShort", Within(".{0,9}$", "")},
    {"LeastIntsInside", Within(kWholeNumber, ":-2147483648")},
    {"GreatestIntsInside", Within(kWholeNumber, ":2147483647")},
    {"GreatestRewards", Within(R"(\\":\d+)", R"(\":2147483647)")},
    {"GreatestFloatsInside", Within(kFraction, ":3e38")},
    {"ZerosInside", Within(kFraction, ":0")},
    {"OtherNamesInside", Within(R"(:"\w+")", R"(:"gone")")},
};

/// Keys that `PlayEverywhere` leaves unwritten.
const PreferenceValues kOtherKeys = {{"EnableShakeToFire", 1},
                                     {"EnableVibration", 1},
                                     {"EnableSmokeFX", 0},
                                     {"EnableUnlimitedAmmo", 0},
                                     {"SensSliderSave", 1.f},
                                     {"NextConstraint", 0},
                                     {"LastReviewed", "1"},
                                     {"LastShowed", "1"},
                                     {"LastShowedAppOpenAd", "1"},
                                     {"MinTimeBannerCanShow", "1"},
                                     {"Rated", 0},
                                     {"RatingTotalLeftToShow", 3},
                                     {"RIFLE_1_Videos", 0},
                                     {"lcd_id_RIFLE_1", 1},
                                     {"Save_1", "{}"}};

class DamagedStoreTest : public Game::Bounce::BounceTest,
                         public testing::WithParamInterface<Damage> {
 protected:
  DamagedStoreTest() { player.frameRate = 30; }

  /// The store of someone who has dressed these weapons, and is about to play a level again.
  PreferenceValues PlayedThrough(const std::vector<std::string>& weapons) {
    Start(kOtherKeys);
    // Completing level 59 makes 60 the next one to play.
    LevelManager::SetCompletedLevel(kLevel - 1);
    PlayEverywhere(weapons);
    // Playing everywhere has won that level, so the progress is set back and the damaged run plays
    // it again.
    LevelManager::SetCompletedLevel(kLevel - 1);
    return Store().Values();
  }

  void Start(const PreferenceValues& values) {
    // Setting nullopt removes a key. Leftovers of an earlier run go first, and the new values are
    // in place before the launch, so the game starts up on them.
    for (const auto& [key, value] : Store().Values()) Store().Set(key, std::nullopt);
    for (const auto& [key, value] : values) Store().Set(key, value);
    player.Launch();
  }

  /// The damaged store is played on, and what a look round does not change stays as it was.
  void Survive(const PreferenceValues& sound, const std::vector<std::string>& damagedKeys,
               const std::vector<std::string>& weapons) {
    PreferenceValues values = sound;
    for (const std::string& key : damagedKeys) values[key] = GetParam().apply(sound.at(key));
    // Some damage doesn't apply, such as a text pattern on a number; playing the sound store again
    // would show nothing.
    if (values == sound) return;
    Start(values);
    // These visits just look, so the comparison below can tell a value the game lost from one that
    // play has changed.
    for (const std::string& id : weapons) guide.Visit(id);
    guide.Visit("mini-game");

    PreferenceValues kept = sound;
    // The game may repair or replace a damaged value, so those keys aren't compared.
    for (const std::string& key : damagedKeys) kept.erase(key);
    std::erase_if(kept, [](const auto& entry) {
      // Times and the count of openings change with a mere visit.
      return entry.first.starts_with("Last") || entry.first == "GunOpenCount";
    });
    // A superset, as the game may add keys of its own.
    EXPECT_THAT(Store().Values(), testing::IsSupersetOf(kept));

    PlayEverywhere(weapons);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }

  void PlayEverywhere(const std::vector<std::string>& weapons) {
    for (const std::string& id : weapons) {
      guide.Visit(id);
      // A weapon without an active gun panel can't be fired this way.
      if (Run("print gun-panel.active").ends_with("true\n")) guide.FireGun();
      guide.Visit("build-mode");
      player.Wait(0.5);
      // Holding ignite for a second must use up some of the charge.
      if (id == "SABER_1") Run("press ignite\n wait 1\n release\n expect pref:RECHARGE < 1");
      for (const GameObject* object : Touchables()) {
        if (object->Name().find("_Attachment_") != std::string::npos) Tap(object->Name());
      }
      Tap("random-skin");
      // Drawing the screen lets the rendering code meet the damaged values too.
      Rendering::ComposeScreen();
    }
    guide.Visit("mini-game");
    WinTheLevel();
    guide.Visit("menu");
  }

  void WinTheLevel() {
    for (int shot = 0; Level().CurrentState() != LevelManager::State::Finished; ++shot) {
      // Ends the loop when damage has made the level unwinnable, instead of shooting for ever.
      ASSERT_LT(shot, 40) << "the level can't be won";
      // Out of bullets, the turret can't shoot until the failed panel has been answered with its
      // continue button.
      if (Turret().Bullets() <= 0)
        Run("until failedPanel.active == true\n wait 0.4\n tap window/continue\n wait 0.6");
      ShootAt(WorstAndBestAngles().second);
      Rendering::ComposeScreen();
      WaitForBullets();
    }
    Run("until completePanel.active == true\n wait 0.4");
    // The offer to double isn't there after every win.
    if (FindObject("window/double")->ActiveInHierarchy()) Tap("window/double");
    EXPECT_GT(Level().Level(), 0);
  }

  /// Late enough for rewards of every kind.
  static constexpr int kLevel = 60;
  Guide guide{player};
};

TEST_P(DamagedStoreTest, EveryKeyAtOnce) {
  // One weapon to fire and the one that PlayEverywhere ignites.
  const std::vector<std::string> weapons = {"TOLV_1", "SABER_1"};
  const PreferenceValues sound = PlayedThrough(weapons);
  std::vector<std::string> keys;
  for (const auto& [key, value] : sound) keys.push_back(key);
  Survive(sound, keys, weapons);
}

TEST_F(DamagedStoreTest, ADamagedFirstRunMarkerCostsNoCoins) {
  // The marker holds a word of no use to the game, which must not take this for a first run and
  // reset the 500 coins. Survive can't be used here, as a TEST_F has no parameter.
  Start({{"GAMER", "yes"}, {"Coins", 500}});
  Run("visit menu\n expect coins.text == 500");
}

// Too long for every change: tools/soak.sh runs it.
TEST_P(DamagedStoreTest, DISABLED_EachKeyInTurn) {
  const std::vector<std::string> ids = Places::Weapons();
  const PreferenceValues sound = PlayedThrough(ids);
  for (const auto& [key, value] : sound) {
    SCOPED_TRACE(key);
    // Keys that belong to a weapon begin with its identifier. The end of the searched range stands
    // for a key without an owner, such as "NextConstraint", and the first weapon is then played.
    const auto owner = std::find_if(ids.begin(), ids.end() - 1,
                                    [&](const std::string& id) { return key.starts_with(id); });
    const std::string weapon = owner == ids.end() - 1 ? ids.front() : *owner;
    // An exception fails this key but lets the loop go on to the next.
    EXPECT_NO_THROW(Survive(sound, {key}, {weapon, "SABER_1"}));
  }
  std::cout << sound.size() << " keys\n";
}

INSTANTIATE_TEST_SUITE_P(, DamagedStoreTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return info.param.name; });

// GoogleTest finds this by its name and prints the damage by name instead of as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

}  // namespace
