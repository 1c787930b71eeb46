#include "engine/assets/texture.h"

#include "engine/assets/fields.h"
#include "engine/assets/media_file.h"

void Texture::Load(const FieldReader& source) {
  Resource::Load(source);
  _file = MediaFile::Open(_path);
}

void Texture::Describe(Fields& fields) {
  fields.Add("file", _path);
  fields.Add("width", _size.x);
  fields.Add("height", _size.y);
  fields.Add("repeat", _repeats);
}
