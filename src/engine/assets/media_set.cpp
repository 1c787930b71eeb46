/*
 * Collects the media files used while a function runs, then fetches them or reports on them as a
 * group. Files that have since been freed are skipped, and count as neither waiting nor failed.
 */
#include "engine/assets/media_set.h"

#include <algorithm>
#include <utility>

#include "engine/assets/media_file.h"

namespace {

// The set of the innermost running `UsedBy`, or null outside of one.
MediaSet* gathering = nullptr;

bool IsIn(MediaFile::State state, const std::weak_ptr<MediaFile>& weak) {
  const auto file = weak.lock();
  return file && file->GetState() == state;
}

}  // namespace

MediaSet MediaSet::UsedBy(const std::function<void()>& load) {
  MediaSet used;
  struct Scope {
    MediaSet* outer;
    // Runs even when `load` throws, so `gathering` never keeps pointing at the dead local set.
    ~Scope() { gathering = outer; }
  } const scope{std::exchange(gathering, &used)};
  load();
  return used;
}

void MediaSet::NoteUse() const {
  if (gathering) gathering->_files.insert(_files.begin(), _files.end());
}

void MediaSet::Fetch() const {
  for (const auto& weak : _files) {
    if (const auto file = weak.lock()) file->Fetch();
  }
}

float MediaSet::Progress() const {
  const auto waiting = std::count_if(_files.begin(), _files.end(), [](const auto& file) {
    return IsIn(MediaFile::State::Waiting, file);
  });
  // With one of four files waiting this is 0.75. An empty set takes the first branch, which avoids
  // dividing by zero.
  return waiting == 0 ? 1 : 1 - static_cast<float>(waiting) / _files.size();
}

std::shared_ptr<MediaFile> MediaSet::FirstFailed() const {
  for (const auto& file : _files) {
    if (IsIn(MediaFile::State::Failed, file)) return file.lock();
  }
  return nullptr;
}
