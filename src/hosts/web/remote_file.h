#pragma once

#include <emscripten/val.h>

#include "engine/assets/media_file.h"
#include "engine/assets/texture.h"

/// A picture or sound that the page downloads and decodes (page/media.js).
class RemoteFile : public MediaFile {
 public:
  RemoteFile(const std::string& path, emscripten::val download)
      : MediaFile(path), _download(std::move(download)) {}
  ~RemoteFile() override { _download.call<void>("close"); }

  void Fetch() override { _download.call<void>("fetch"); }

  State GetState() const override {
    if (_download["failed"].as<bool>()) return State::Failed;
    return _download["ready"].as<bool>() ? State::Ready : State::Waiting;
  }

  /// A use of the file before it has come, which asks for one that failed again now and then.
  static void Want(const MediaFile& file) {
    static_cast<const RemoteFile&>(file)._download.call<void>("want");
  }

  /// The renderer's `PictureUpload`: pixels go from the browser's decoder straight to WebGL.
  static bool Upload(const Texture& texture) {
    return static_cast<RemoteFile&>(texture.File())._download.call<bool>("upload");
  }

 private:
  emscripten::val _download;
};
