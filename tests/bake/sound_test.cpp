/*
 * Turns recipes into samples and measures them. Pitch is checked by counting cycles, and the seam
 * of a loop by how sharply the wave bends there. The last test goes through the bakery, because
 * recipes that extend one another are spread over files.
 */
#include "bake/sound/synthesiser.h"
#include "bake_fixture.h"

namespace bake {
namespace {

Samples Play(const std::string& recipe) { return Synthesise(ReadRecipe(Json::parse(recipe))); }

// Counts one crossing a cycle, from below zero to zero or above. A wave that starts at zero has no
// crossing there, hence some tolerance in the test.
int RisingCrossings(const Samples& samples) {
  int count = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] < 0 && samples[i] >= 0;
  return count;
}

TEST(Synthesiser, VoicesSoundAtTheirPitch) {
  // The recipe's own pitch of 2 multiplies each voice's, and the counts are those of one second:
  // 200 * 1.5 * 2 = 600. The saw glides by equal ratios, with a mean of (400 - 100) / ln 4 =
  // 216.4, which doubled is 433.
  const struct {
    std::string voice;
    int cycles;
  } cases[] = {
      {R"("wave": "sine", "frequency": 200)", 400},
      {R"("wave": "square", "frequency": 200, "pitch": 1.5)", 600},
      {R"("wave": "saw", "frequency": [100, 400])", 433},
      {R"("modes": [[500, 1, 2]])", 1000},
      {R"("bandpass": 1000, "resonance": 100)", 2000},
      {R"("sound": {"voices": {"tone": {"wave": "triangle", "frequency": 300}}})", 600},
  };
  for (const auto& [voice, cycles] : cases) {
    const Samples samples = Play(R"({"pitch": 2, "voices": {"v": {)" + voice + "}}}");
    EXPECT_NEAR(RisingCrossings(samples), cycles, cycles * 0.02) << voice;
  }
}

TEST(Synthesiser, ALoopIsNoRougherAtItsSeamThanElsewhere) {
  const Samples loop = Play(R"({"loop": true, "length": 0.37, "reverb": {"mix": 0.3}, "voices": {
    "hum": {"wave": "saw", "frequency": 93, "lowpass": 300, "vibrato": [4, 0.1]},
    "air": {"wave": "brown", "lowpass": 200, "tremolo": [5, 0.5]}}})");
  // The second difference: 0 for samples on a straight line such as 1, 2, 3, but 3 for 1, 2, 0.
  // The indices wrap around, so the last two positions measure across the seam.
  const auto bend = [&](std::size_t i) {
    return std::abs(loop[i] - 2 * loop[(i + 1) % loop.size()] + loop[(i + 2) % loop.size()]);
  };
  double roughest = 0;
  for (std::size_t i = 0; i + 2 < loop.size(); ++i) roughest = std::max(roughest, bend(i));
  EXPECT_LT(roughest, 0.02);
  EXPECT_LE(std::max(bend(loop.size() - 2), bend(loop.size() - 1)), roughest * 1.1);
}

TEST_F(BakeTest, RecipesExtendOneAnotherAcrossFiles) {
  Write("b/Base.sounds.json", R"({"Bang": {"abstract": true, "length": 0.5, "gain": 0.5,
    "voices": {"blast": {"decay": 0.2}, "tail": {"wave": "pink", "decay": 1}}}})");
  // This file sorts before the one with its base. `Short` inherits the gain, overrides the length
  // and drops the tail with null, which leaves just what `Same` spells out.
  Write("a/Guns.sounds.json", R"({
    "Short": {"extends": "Bang", "length": 0.25, "voices": {"tail": null}},
    "Same": {"length": 0.25, "gain": 0.5, "voices": {"blast": {"decay": 0.2}}}})");
  BakeCleanly();
  EXPECT_FALSE(Index()["sound"].contains("Bang"));
  EXPECT_EQ(Index()["sound"]["Short"]["duration"], 0.25);
  // A WAV header of 44 bytes, then 8000 samples of two bytes for the quarter second.
  EXPECT_EQ(Bytes("sound", "Short").size(), 44u + 2 * 8000);
  // Equal bytes mean that the recipe's name has no influence on the samples.
  EXPECT_TRUE(Bytes("sound", "Short") == Bytes("sound", "Same"));
}

}  // namespace
}  // namespace bake
