#pragma once

#include <memory>
#include <unordered_map>

#include "engine/math.h"
#include "engine/render/gl/gl_object.h"

class Texture;

/// Puts an asset's picture, premultiplied and with its mipmaps, into the bound texture; false while
/// it has not arrived.
using PictureUpload = bool (*)(const Texture& texture);

/// Keeps the GPU's copy of each texture that was drawn, for as long as its asset lives.
class GlTextures {
 public:
  explicit GlTextures(PictureUpload upload);

  /// The upload for pictures that the engine decodes itself.
  static bool UploadDecoded(const Texture& texture);

  /// A filtered RGBA texture without mipmaps, left bound.
  static GlTexture Make(Vec2Int size, const void* pixels, GLint wrap);

  /// White stands in for no texture, and for one that cannot be read. One that is still on its
  /// way is transparent.
  GLuint Get(const Texture* texture);
  /// Must run before each frame, as a new asset may have taken a dead one's address.
  void DropDead();

 private:
  struct Entry {
    std::weak_ptr<const void> life;
    GlTexture copy;
    bool filled = false;
  };

  bool Fill(const Texture& texture) const;

  PictureUpload _upload;
  GlTexture _white;
  std::unordered_map<const Texture*, Entry> _entries;
};
