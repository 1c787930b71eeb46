#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AudioDevice;
class MediaFile;
class PreferenceStorage;

/// The time of day.
struct WallTime {
  std::chrono::microseconds sinceUnixEpoch{};
  /// What the local time is ahead of UTC.
  std::chrono::seconds utcOffset{};
};

/// What the engine needs of the device it runs on: a desktop, a browser or a test.
class Host {
 public:
  virtual ~Host() = default;

  /// The host of the running engine.
  static Host& Current();

  /// Folders of baked content. An asset of a later one replaces its namesake in an earlier one.
  virtual std::vector<std::string> ContentFolders() const = 0;
  /// The texture's or sound's file at a path within those folders. A sound has no pixels.
  virtual std::shared_ptr<MediaFile> OpenMedia(const std::string& path, int pixels) = 0;
  /// Where the game may keep files of its own.
  virtual std::string DataFolder() const = 0;
  virtual uint64_t RandomSeed() const = 0;
  virtual WallTime WallClock() const = 0;
  /// Whether a service may start a thread, which makes a run unrepeatable.
  virtual bool HasThreads() const { return false; }

  virtual PreferenceStorage& Storage() = 0;
  virtual AudioDevice& Audio() = 0;

  virtual void Vibrate() = 0;
  virtual void OpenLink(const std::string& address) = 0;
  virtual void Quit() = 0;
};
