/*
 * Adds the picture's own fields to the file path from the base; width and height also give the
 * pixel count used on opening.
 */
#include "engine/assets/texture.h"

#include "engine/assets/fields.h"

void Texture::Describe(Fields& fields) {
  MediaAsset::Describe(fields);
  fields.Add("width", _size.x);
  fields.Add("height", _size.y);
  fields.Add("repeat", _repeats);
  fields.Add("mipmaps", _hasMipmaps);
  fields.Add("alphaOnly", _alphaOnly);
}
