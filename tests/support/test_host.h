/*
 * Stands in for a platform in tests: what the engine would read from the system is fixed or set by
 * the test, and what it would do to the system is only counted or noted in public fields.
 */
#pragma once

#include <filesystem>

#include "engine/audio/audio_device.h"
#include "engine/host.h"
#include "engine/preferences/preference_storage.h"

/// A host with the baked content and fixtures, an empty data folder and a clock that tests set.
class TestHost : public Host {
 public:
  TestHost();
  ~TestHost() override;

  std::vector<std::string> ContentFolders() const override;
  std::string DataFolder() const override { return _dataFolder; }
  // A constant seed makes random choices repeat from run to run.
  uint64_t RandomSeed() const override { return 1; }
  WallTime WallClock() const override { return now; }
  PreferenceStorage& Storage() override { return _storage; }
  AudioDevice& Audio() override { return _audio; }
  void Vibrate() override { ++vibrations; }
  void OpenLink(const std::string& address) override { links.push_back(address); }
  void Quit() override { quit = true; }

  // The clock stands still until a test assigns a new time.
  WallTime now{std::chrono::seconds(1'800'000'000)};
  int vibrations = 0;
  std::vector<std::string> links;
  bool quit = false;

 private:
  std::filesystem::path _dataFolder;
  // Preferences stay in memory, apart from the data folder.
  MemoryStorage _storage;
  SilentAudioDevice _audio;
};
