/*
 * Runs an engine on a headless host for one test, gathers what it logs, and fails the test at the
 * end if errors are left that it did not take.
 */
#include "support/engine_test.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/boot.h"
#include "engine/assets/content_index.h"
#include "engine/assets/tree_loader.h"
#include "engine/scene/world.h"
#include "engine/shared.h"

EngineTest::EngineTest() {
  // The sink comes first, so that errors logged while the engine starts count too.
  Log::SetSink([this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) _errors.emplace_back(line);
    if (level == Log::Level::Warning) _warnings.emplace_back(line);
  });
  RegisterAllComponents();
  engine.emplace(host);
  InstallStandIns();
}

EngineTest::~EngineTest() {
  // The engine goes while the sink still listens, so errors on shutdown are caught. The sink must
  // then go, as it holds `this`.
  engine.reset();
  Log::SetSink({});
  EXPECT_THAT(_errors, testing::IsEmpty());
}

void EngineTest::Step(int frames, float seconds) {
  for (int i = 0; i < frames; ++i) engine->Step(seconds);
}

// Rounding keeps a quotient just below a whole number from losing a frame: 0.2 seconds are 12
// frames.
void EngineTest::Play(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

GameObject& EngineTest::Spawn(const std::string& json) {
  GameObject& root = TreeLoader::Load("test", FieldReader(Json::parse(json), "inline:"));
  Shared<World>().BringToLife(root, nullptr);
  return root;
}

void EngineTest::AddContent(const std::string& kind, const std::string& name,
                            const std::string& text) {
  const std::string file = name + "." + kind + ".json";
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // before AddFolder. The index is overwritten and names only the newest asset.
  std::ofstream(host.DataFolder() + "/" + file) << text;
  std::ofstream(host.DataFolder() + "/index.json") << Json{{kind, {{name, {{"file", file}}}}}};
  Shared<ContentIndex>().AddFolder(host.DataFolder());
}
