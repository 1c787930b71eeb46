/*
 * Plays a test tone through audio sources and judges it in two ways: by whether the source says it
 * is playing, and by the loudest sample the host recorded. Time passes through Play, and the tests
 * that measure loudness start the recording first. They cover duration, silence, pausing, many
 * sounds at once and random pitch.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/game_time.h"
#include "engine/random.h"
#include "support/engine_test.h"

namespace {

constexpr int kFullScale = 32767;

/// The source's clip is a tone of one second.
class AudioTest : public EngineTest {
 protected:
  // The extra fields are spliced in after the clip, so they must begin with a comma.
  AudioSource& Source(const std::string& moreFields = "") {
    return *Spawn(R"({"AudioSource": {"clip": "TestTone")" + moreFields + "}}")
                .GetComponent<AudioSource>();
  }

  /// The loudest sample of what the next seconds sound like.
  int PeakOver(float seconds) {
    const std::vector<int16_t>& samples = host.sounds.Recording().samples;
    // Samples recorded earlier are skipped, so only what Play adds from here on is measured.
    const size_t start = samples.size();
    Play(seconds);
    int peak = 0;
    for (size_t i = start; i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
  }

  int PeakOnceSettled() {
    // The first tenth of a second is left out of the measurement, so the tail of a sound that was
    // just cut off does not count.
    Play(0.1f);
    return PeakOver(0.1f);
  }
};

TEST_F(AudioTest, PlayingFollowsTheGamesUnscaledClock) {
  const struct {
    const char* fields;
    std::function<void(AudioSource&)> start;
    float seconds;
  } cases[] = {
      {"", [](AudioSource& source) { source.Play(); }, 1},
      {R"(, "pitch": 2)", [](AudioSource& source) { source.Play(); }, 0.5f},
      {"", [](AudioSource& source) { source.PlayDelayed(0.5f); }, 1.5f},
      {R"(, "loop": true)", [](AudioSource& source) { source.PlayOneShot(source.Clip()); }, 1},
      {R"(, "loop": true, "playOnEnable": true)",
       [&](AudioSource& source) {
         // After 2.25 seconds the third round is a quarter done. Ending the loop lets that round
         // finish, which leaves 0.75.
         Play(2.25f);
         source.SetLoop(false);
       },
       0.75f},
  };
  // With the game's time stopped, the durations below hold only if sound ignores the time scale.
  Time::SetScale(0);
  for (const auto& [fields, start, seconds] : cases) {
    AudioSource& source = Source(fields);
    start(source);
    // The end is pinned between 0.05 seconds before and 0.05 after the expected time.
    Play(seconds - 0.05f);
    EXPECT_TRUE(source.IsPlaying()) << seconds;
    Play(0.1f);
    EXPECT_FALSE(source.IsPlaying()) << seconds;
  }
}

TEST_F(AudioTest, ASourceFallsSilentWithItsObjectButASoundAtAPointPlaysOn) {
  host.sounds.StartRecording();
  AudioSource& source = Source(R"(, "loop": true, "playOnEnable": true)");
  source.PlayOneShot(source.Clip());
  EXPECT_GT(PeakOnceSettled(), 0);

  source.GetGameObject().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  // A level of 1 out of 32767 still passes as silence.
  EXPECT_LE(PeakOnceSettled(), 1);

  AudioSource::PlayClipAtPoint(source.Clip(), Vec3(0));
  Destroy(&source.GetGameObject());
  // The three measurements from here on take 0.6 seconds together, so the one-second tone outlasts
  // them even if the pause does not hold it.
  EXPECT_GT(PeakOnceSettled(), kFullScale / 3);

  host.sounds.SetPaused(true);
  EXPECT_LE(PeakOnceSettled(), 1);
  host.sounds.SetPaused(false);
  EXPECT_GT(PeakOnceSettled(), kFullScale / 3);
}

TEST_F(AudioTest, ABurstDoesNotClipAndTheLevelComesBack) {
  host.sounds.StartRecording();
  AudioSource& source = Source();
  source.Play();
  // Measuring for 1.1 seconds also lets the tone end, so it does not add to the burst.
  const int alone = PeakOver(1.1f);

  // More sounds than there are voices.
  for (int shot = 0; shot < 50; ++shot) {
    source.PlayOneShot(source.Clip());
    ASSERT_LT(PeakOver(kFrame), kFullScale) << shot;
  }
  // Two seconds outlast the last shot, so the tone after this plays alone again and may differ
  // from the first by 2 percent.
  EXPECT_LT(PeakOver(2), kFullScale);

  source.Play();
  EXPECT_NEAR(PeakOver(1), alone, alone / 50);
}

TEST_F(AudioTest, PitchVariationLeavesTheGamesLuckAlone) {
  AudioSource& source = Source(R"(, "pitchVariation": 0.1)");
  Random::Seed(5);
  source.Play();
  // Any draw from the game's generator during Play would shift the sequence, and its next value
  // would no longer be the first one of seed 5.
  EXPECT_EQ(Random::Value(), RandomStream(5).Value());
}

}  // namespace
