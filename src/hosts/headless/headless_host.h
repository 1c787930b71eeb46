#pragma once

#include <functional>
#include <memory>

#include "engine/host.h"
#include "engine/preferences/preference_storage.h"
#include "hosts/headless/headless_audio.h"
#include "hosts/headless/scratch_folder.h"

class Graphics;

/// A device that exists only in memory, with the test fixtures laid over the game's content. Its
/// clock is set from outside, and it notes what the game asks of it.
class HeadlessHost : public Host {
 public:
  /// Without a folder the store starts empty and lasts as long as the host.
  explicit HeadlessHost(const std::string& dataFolder = "");
  ~HeadlessHost() override;

  /// A real renderer without a window, made at the first call.
  Graphics& OffScreenGraphics();

  std::vector<std::string> ContentFolders() const override;
  std::shared_ptr<MediaFile> OpenMedia(const std::string& path, int pixels) override;
  std::string DataFolder() const override { return _dataFolder; }
  uint64_t RandomSeed() const override { return seed; }
  WallTime WallClock() const override { return now; }
  bool HasThreads() const override { return threads; }
  PreferenceStorage& Storage() override { return *_storage; }
  AudioDevice& Audio() override { return sounds; }

  void Vibrate() override { ++vibrations; }
  void OpenLink(const std::string& address) override { links.push_back(address); }
  void Quit() override { quit = true; }

  uint64_t seed = 1;
  WallTime now{std::chrono::seconds(1'800'000'000)};
  bool threads = false;
  /// Files are ready at once, unless this makes slower ones.
  std::function<std::shared_ptr<MediaFile>(const std::string& path)> openMedia;

  HeadlessAudio sounds;
  int vibrations = 0;
  std::vector<std::string> links;
  bool quit = false;

 private:
  ScratchFolder _scratch;
  std::string _dataFolder;
  std::unique_ptr<PreferenceStorage> _storage;
  std::unique_ptr<Graphics> _graphics;
};
