/*
 * Spawns particle systems from JSON, plays them for some seconds and checks their particle counts,
 * life cycle and positions. A system counts as playing while it may still emit or has living
 * particles, its children's included. The time is game time, so the time scale slows the effects
 * down.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/game_time.h"
#include "engine/render/rendering.h"
#include "support/engine_test.h"

namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  ParticleSystem& SpawnSystem(const std::string& fields) {
    return *Spawn(R"({"ParticleSystem": {"sprites": ["Effects/glow-white"], )" + fields + "}}")
                .GetComponent<ParticleSystem>();
  }
};

// A rate of 21 over 0.5 seconds gives 10.5, of which 10 are emitted. The looping burst fires at 0,
// 0.4 and 0.8 seconds, 2 each time. A system that is still waiting out its delay already counts as
// playing.
TEST_F(ParticleSystemTest, EmitsAsTold) {
  const struct {
    const char* fields;
    int countAfterASecond;
    bool playing;
  } cases[] = {
      {R"("burst": 5, "life": 2)", 5, true},
      {R"("burst": 5, "life": 0.5)", 0, false},
      {R"("burst": 5, "delay": 2)", 0, true},
      {R"("rate": 21, "duration": 0.5, "life": 2)", 10, true},
      {R"("burst": 2, "duration": 0.4, "looping": true, "life": 2)", 6, true},
      {R"("burst": 500, "maxParticles": 50, "life": 2)", 50, true},
  };
  for (const auto& test : cases) {
    ParticleSystem& system = SpawnSystem(test.fields);
    system.Play();
    Play(1);
    EXPECT_EQ(system.ParticleCount(), test.countAfterASecond) << test.fields;
    EXPECT_EQ(system.IsPlaying(), test.playing) << test.fields;
  }
}

TEST_F(ParticleSystemTest, AParentPlaysStopsAndOutlivesItsChildren) {
  // A Ref turns false once its object is destroyed, which is what the last check relies on.
  const Ref<ParticleSystem> parent = Spawn(R"({"ParticleSystem": {"destroyWhenDone": true},
      "children": {"child": {"ParticleSystem": {"looping": true, "rate": 30, "life": 0.5}}}})")
                                         .GetComponent<ParticleSystem>();
  Play(1);
  // Nothing has been played yet, so destroyWhenDone must not remove the object either.
  EXPECT_FALSE(parent->IsPlaying());
  parent->Play();
  Play(2);
  parent->Stop();
  Play(0.3f);
  // Stopping ends the emission, but the child's last particles live for 0.5 seconds: they are
  // there after 0.3 and gone after 0.6, when the parent destroys itself.
  EXPECT_TRUE(parent->IsPlaying());
  Play(0.3f);
  EXPECT_FALSE(parent);
}

TEST_F(ParticleSystemTest, FollowsGameTimeAndLeavesTheGamesRandomSourceAlone) {
  Random::Seed(7);
  ParticleSystem& system = SpawnSystem(R"("playOnEnable": true, "burst": [3, 9], "life": 0.5)");
  Time::SetScale(0.25f);
  // At a quarter of the speed just 0.25 seconds of game time pass, so particles with a life of 0.5
  // are still there.
  Play(1);
  EXPECT_GT(system.ParticleCount(), 0);
  // The burst size is picked from 3 to 9. Had that used the game's source, its next value would no
  // longer be the first one of seed 7.
  EXPECT_EQ(Random::Value(), RandomStream(7).Value());
  system.GetGameObject().SetActive(false);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesGoWithTheirEmitter) {
  Spawn(R"({"position": [0, 0, -10], "Camera": {}})");
  for (const auto& [worldSpace, x] : {std::pair{"true", 0.f}, {"false", 5.f}}) {
    ParticleSystem& system =
        SpawnSystem(std::string(R"("burst": 1, "cone": 0, "speed": 2, "life": 9, "worldSpace": )") +
                    worldSpace);
    // Turns the direction of flight upwards, so after a second at speed 2 the particle is at y 2.
    system.GetTransform().SetLocalEulerAngles({0, 0, 90});
    system.Play();
    Play(1);
    // Moved after the flight and composed without another step: a particle in world space stays at
    // x 0, a local one shifts to 5.
    system.GetTransform().SetPosition({5, 0, 0});
    const Quad quad = Rendering::ComposeScreen().Quads().at(0);
    EXPECT_LT(glm::distance((quad[0].position + quad[2].position) / 2.f, Vec3(x, 2, 0)), 0.1);
    // Otherwise the first quad of the next round could still be this system's.
    Destroy(&system);
  }
}

}  // namespace
