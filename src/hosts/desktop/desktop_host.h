/*
 * Bundles the desktop's storage, sound and picture decoding behind the engine's host interface.
 * Quit() merely raises a flag, which the main loop reads through HasQuit() before it begins
 * another frame.
 */
#pragma once

#include "engine/audio/audio_device.h"
#include "engine/host.h"
#include "hosts/native/picture_decoder.h"
#include "hosts/native/sqlite_storage.h"

/// A desktop computer: saves in the user's data folder, sound through OpenAL, links in the browser.
class DesktopHost : public Host {
 public:
  DesktopHost();

  std::vector<std::string> ContentFolders() const override;
  std::shared_ptr<MediaFile> OpenMedia(const std::string& path, int pixels) override {
    return _pictures.Open(path, pixels);
  }
  std::string DataFolder() const override { return _dataFolder; }
  uint64_t RandomSeed() const override;
  WallTime WallClock() const override;
  bool HasThreads() const override { return true; }
  PreferenceStorage& Storage() override { return _storage; }
  AudioDevice& Audio() override { return *_audio; }

  void Vibrate() override {}
  void OpenLink(const std::string& address) override;
  void Quit() override { _quit = true; }

  bool HasQuit() const { return _quit; }

 private:
  // Declared before the storage, which is built from it: members are initialised in this order,
  // whatever the constructor's list says.
  std::string _dataFolder;
  SqliteStorage _storage;
  std::unique_ptr<AudioDevice> _audio;
  PictureDecoder _pictures;
  bool _quit = false;
};
