/*
 * Hands out pictures that `_pictures` decodes, and keeps weak references to them so that
 * `IsDecoding` can tell whether one is still waiting.
 */
#include "bench/rig/bench_host.h"

#include <cstdlib>

#include "engine/audio/openal_device.h"

BenchHost::BenchHost() : HeadlessHost(Path()) {
  setenv("ALSOFT_DRIVERS", "null", 1);  // it mixes as ever, but nothing is heard
  _audio = OpenAlDevice::OpenDefault();
}

std::shared_ptr<MediaFile> BenchHost::OpenMedia(const std::string& path, int pixels) {
  const std::shared_ptr<MediaFile> file = _pictures.Open(path, pixels);
  _awaited.push_back(file);
  return file;
}

bool BenchHost::IsDecoding() {
  std::erase_if(_awaited, [](const auto& weak) {
    // A file that its users have dropped counts as finished.
    const auto file = weak.lock();
    return !file || file->GetState() != MediaFile::State::Waiting;
  });
  return !_awaited.empty();
}
