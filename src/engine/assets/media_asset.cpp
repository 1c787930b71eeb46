/*
 * Reads the fields first, because opening the media file takes the path and pixel count from them.
 */
#include "engine/assets/media_asset.h"

#include "engine/assets/fields.h"
#include "engine/assets/media_file.h"

void MediaAsset::Load(const FieldReader& source) {
  Resource::Load(source);
  _file = MediaFile::Open(_path, PixelCount());
}

void MediaAsset::Describe(Fields& fields) { fields.Add("file", _path); }
