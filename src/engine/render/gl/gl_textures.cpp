#include "engine/render/gl/gl_textures.h"

#include "engine/assets/content_index.h"
#include "engine/assets/texture.h"
#include "engine/log.h"
#include "engine/render/device/bitmap.h"

namespace {

GlTexture MakeWhite() {
  const uint8_t white[] = {255, 255, 255, 255};
  return GlTextures::Make({1, 1}, white, GL_REPEAT);
}

GlTexture Upload(const Texture& texture) {
  try {
    Bitmap image = Bitmap::FromPng(ReadFile(texture.File()));
    image.Premultiply();
    GlTexture copy = GlTextures::Make({image.width, image.height}, image.pixels.data(),
                                      texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    return copy;
  } catch (const std::exception& error) {
    Log::Error("Texture {}: {}", texture.Name(), error.what());
    return MakeWhite();
  }
}

}  // namespace

GlTextures::GlTextures() : _white(MakeWhite()) {}

GlTexture GlTextures::Make(Vec2Int size, const void* pixels, GLint wrap) {
  GlTexture texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return texture;
}

GLuint GlTextures::Get(const Texture* texture) {
  if (!texture) return _white;
  auto found = _entries.find(texture);
  if (found == _entries.end()) {
    found = _entries.emplace(texture, Entry{texture->weak_from_this(), Upload(*texture)}).first;
  }
  return found->second.copy;
}

void GlTextures::DropDead() {
  std::erase_if(_entries, [](const auto& entry) { return entry.second.life.expired(); });
}
