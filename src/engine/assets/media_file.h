#pragma once

#include <memory>
#include <string>
#include <vector>

struct Bitmap;

/// The file of a texture or a sound, which lives as long as its asset. This class reads it from the
/// disk at the moment it is wanted; a host's own kind may download or decode it beforehand.
class MediaFile {
 public:
  enum class State { Waiting, Ready, Failed };
  /// A picture and then its mipmaps, each half the size of the one before.
  using Picture = std::vector<Bitmap>;
  /// An eighth of the size. In smaller ones the sprites of a sheet would run into each other.
  static constexpr int kSmallestMipmap = 3;

  /// The host's file for this path, already being fetched.
  static std::shared_ptr<MediaFile> Open(const std::string& path, int pixels);

  explicit MediaFile(std::string path) : _path(std::move(path)) {}
  virtual ~MediaFile() = default;

  const std::string& Path() const { return _path; }

  /// Starts to make the file ready, unless it is ready. It retries a failed one at once, and one
  /// that is on its way but pauses between tries.
  virtual void Fetch() {}
  virtual State GetState() const { return State::Ready; }

  /// The pixels of a PNG, premultiplied. Throws if it can't be read.
  virtual Picture TakePicture();

 private:
  std::string _path;
};
