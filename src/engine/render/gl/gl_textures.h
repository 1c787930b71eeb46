#pragma once

#include <memory>
#include <unordered_map>

#include "engine/math.h"
#include "engine/render/gl/gl_object.h"

class Texture;

/// Keeps the GPU's copy of each texture that was drawn, for as long as its asset lives.
class GlTextures {
 public:
  GlTextures();

  /// A filtered RGBA texture without mipmaps, left bound.
  static GlTexture Make(Vec2Int size, const void* pixels, GLint wrap);

  /// White stands in for no texture, and for one that cannot be read.
  GLuint Get(const Texture* texture);
  /// Must run before each frame, as a new asset may have taken a dead one's address.
  void DropDead();

 private:
  struct Entry {
    std::weak_ptr<const void> life;
    GlTexture copy;
  };

  GlTexture _white;
  std::unordered_map<const Texture*, Entry> _entries;
};
