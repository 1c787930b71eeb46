#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "hosts/headless/headless_host.h"

/// A running engine with an empty world. A logged error that the test does not take fails it.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1, float seconds = kFrame);
  /// Steps through this much time at 60 frames a second.
  void Play(float seconds);

  /// A live object, named "test", from JSON in the form of a template.
  GameObject& Spawn(const std::string& json);
  /// Adds an asset, as if NAME.KIND.json had been baked with this text.
  void AddContent(const std::string& kind, const std::string& name, const std::string& text);

  /// The lines of that level logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
  std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }

  HeadlessHost host;
  std::optional<Engine> engine;

 private:
  std::vector<std::string> _errors;
  std::vector<std::string> _warnings;
};
