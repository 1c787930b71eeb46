/*
 * Gets a media file from the host with its fetch begun and its use noted, and decodes a PNG into a
 * chain of mipmaps.
 */
#include "engine/assets/media_file.h"

#include "engine/assets/media_set.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/render/device/bitmap.h"

std::shared_ptr<MediaFile> MediaFile::Open(const std::string& path, int pixels) {
  const std::shared_ptr<MediaFile> file = Host::Current().OpenMedia(path, pixels);
  file->Fetch();
  MediaSet(file).NoteUse();
  return file;
}

MediaFile::Picture MediaFile::TakePicture() {
  Picture picture;
  picture.push_back(Bitmap::FromPng(ReadFile(_path)));
  picture.back().Premultiply();
  // Each level is made from the one before, so a width of 256 gives 256, 128, 64 and 32.
  for (int level = 1; level <= kSmallestMipmap; ++level) picture.push_back(picture.back().Halved());
  return picture;
}
