/*
 * Answers the engine's requests for media, randomness and time with calls to the page and to the
 * browser's own objects.
 */
#include "hosts/web/web_host.h"

#include <random>

#include "hosts/web/remote_file.h"

std::shared_ptr<MediaFile> WebHost::OpenMedia(const std::string& path, int) {
  return std::make_shared<RemoteFile>(path, _page.call<emscripten::val>("openMedia", path));
}

uint64_t WebHost::RandomSeed() const { return std::random_device()(); }

WallTime WebHost::WallClock() const {
  const emscripten::val date = emscripten::val::global("Date");
  // JavaScript counts the offset from local time to UTC, hence the minus: two hours ahead of UTC
  // reads -120 and becomes 120.
  return {std::chrono::milliseconds(static_cast<int64_t>(date.call<double>("now"))),
          std::chrono::minutes(-date.new_().call<int>("getTimezoneOffset"))};
}
