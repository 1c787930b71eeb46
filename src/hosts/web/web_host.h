/*
 * Gives the engine its view of the browser: fixed folders, storage and audio held as members, and
 * page calls for what only JavaScript can do. The host and its storage are both built from the
 * same page object.
 */
#pragma once

#include <emscripten/val.h>

#include "engine/host.h"
#include "hosts/web/local_storage.h"
#include "hosts/web/web_audio.h"

/// A browser, reached through the object that page/device.js makes.
class WebHost : public Host {
 public:
  explicit WebHost(const emscripten::val& page) : _page(page), _storage(page) {}

  /// The page unpacks the content there, in the program's memory.
  std::vector<std::string> ContentFolders() const override { return {"/content"}; }
  std::shared_ptr<MediaFile> OpenMedia(const std::string& path, int pixels) override;
  std::string DataFolder() const override { return "/data"; }
  uint64_t RandomSeed() const override;
  WallTime WallClock() const override;
  PreferenceStorage& Storage() override { return _storage; }
  WebAudio& Audio() override { return _audio; }

  void Vibrate() override { _page.call<void>("vibrate"); }
  void OpenLink(const std::string& address) override { _page.call<void>("openLink", address); }
  // Only sets a flag; nothing stops here. The page learns of it by asking WebGame::HasQuit.
  void Quit() override { _quit = true; }

  bool HasQuit() const { return _quit; }

 private:
  emscripten::val _page;
  LocalStorage _storage;
  WebAudio _audio;
  bool _quit = false;
};
