#pragma once

#include <functional>
#include <memory>
#include <set>

class MediaFile;

/// The picture and sound files that something needs, however indirectly. It keeps none alive.
class MediaSet {
 public:
  MediaSet() = default;
  explicit MediaSet(const std::shared_ptr<MediaFile>& file) : _files{file} {}

  /// The files of every asset that `load` asks for, whether or not it was loaded before.
  static MediaSet UsedBy(const std::function<void()>& load);
  /// Adds these files to what the innermost running `UsedBy` returns.
  void NoteUse() const;

  void Fetch() const;
  /// The share of the files that are no longer waited for: exactly 1 when none is.
  float Progress() const;
  /// Null unless a fetch has failed.
  std::shared_ptr<MediaFile> FirstFailed() const;

 private:
  std::set<std::weak_ptr<MediaFile>, std::owner_less<>> _files;
};
