/*
 * Answers the engine's questions about a desktop machine with SDL, the standard library and
 * OpenAL: where to save, what time it is, how to open a link.
 */
#include "hosts/desktop/desktop_host.h"

#include <ctime>
#include <random>

#include <SDL.h>

#include "engine/audio/openal_device.h"
#include "engine/log.h"
#include "hosts/native/baked_folder.h"

namespace {

std::string UserDataFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("Talven", "DryFire"),
                                                        SDL_free);
  // SDL ends the path with a separator, so parent_path() strips just that: ".../DryFire/" becomes
  // ".../DryFire".
  if (path) return std::filesystem::path(path.get()).parent_path();
  const std::string fallback = std::filesystem::temp_directory_path() / "DryFire";
  Log::Warning("There is no folder for the user's data ({}); using {}", SDL_GetError(), fallback);
  return fallback;
}

}  // namespace

DesktopHost::DesktopHost()
    : _dataFolder(UserDataFolder()), _storage(_dataFolder), _audio(OpenAlDevice::OpenDefault()) {}

std::vector<std::string> DesktopHost::ContentFolders() const { return {FindBakedFolder("baked")}; }

uint64_t DesktopHost::RandomSeed() const { return std::random_device()(); }

WallTime DesktopHost::WallClock() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t time = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&time, &local);
  // The instant is in UTC and the offset is a separate field, in seconds east of it: 7200 at
  // UTC+2, summer time included.
  return {duration_cast<microseconds>(now.time_since_epoch()), seconds(local.tm_gmtoff)};
}

void DesktopHost::OpenLink(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Can't open {}: {}", address, SDL_GetError());
}
