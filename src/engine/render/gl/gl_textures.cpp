/*
 * Makes GPU textures on demand and fills them from their assets. Get hands out a transparent pixel
 * at first and tries the upload again at each request until it succeeds or fails for good. Entries
 * are keyed by address and hold only a weak reference, so they do not keep an asset alive, and
 * DropDead deletes the copies of those that are gone.
 */
#include "engine/render/gl/gl_textures.h"

#include "engine/assets/media_file.h"
#include "engine/assets/texture.h"
#include "engine/log.h"
#include "engine/render/device/bitmap.h"

namespace {

constexpr uint8_t kWhite[] = {255, 255, 255, 255};
constexpr uint8_t kClear[] = {0, 0, 0, 0};

void SetPixels(Vec2Int size, const void* pixels, GLint level = 0) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
}

void SetAlpha(const Bitmap& image, GLint level) {
  std::vector<uint8_t> alpha(image.pixels.size() / Bitmap::kChannels);
  // Takes the last byte of each pixel: bytes 3, 7, 11 and so on.
  for (size_t i = 0; i < alpha.size(); ++i)
    alpha[i] = image.pixels[(i + 1) * Bitmap::kChannels - 1];
  // By default GL expects rows to start at multiples of four bytes, which would skew one-byte
  // pixels at a width of, say, 5.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, level, GL_ALPHA, image.width, image.height, 0, GL_ALPHA,
               GL_UNSIGNED_BYTE, alpha.data());
}

}  // namespace

GlTextures::GlTextures(PictureUpload upload)
    : _upload(upload), _white(Make({1, 1}, kWhite, GL_REPEAT)) {}

bool GlTextures::UploadDecoded(const Texture& texture) {
  GLint level = 0;
  for (const Bitmap& image : texture.File().TakePicture()) {
    if (texture.IsAlphaOnly()) {
      SetAlpha(image, level++);
    } else {
      SetPixels({image.width, image.height}, image.pixels.data(), level++);
    }
    // Without mipmaps the sampler is limited to level 0, so further levels would go unread.
    if (!texture.HasMipmaps()) break;
  }
  return true;
}

GlTexture GlTextures::Make(Vec2Int size, const void* pixels, GLint wrap) {
  GlTexture texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  SetPixels(size, pixels);
  // GL's default filter reads mipmaps, and a texture with level 0 alone would then count as
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return texture;
}

GLuint GlTextures::Get(const Texture* texture) {
  if (!texture) return _white;
  auto found = _entries.find(texture);
  if (found == _entries.end()) {
    GlTexture copy = Make({1, 1}, kClear, texture->Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    found = _entries.emplace(texture, Entry{texture->weak_from_this(), std::move(copy)}).first;
  }
  Entry& entry = found->second;
  if (!entry.filled) {
    // The upload writes into whatever is bound, and an entry from an earlier call need not be.
    glBindTexture(GL_TEXTURE_2D, entry.copy);
    entry.filled = Fill(*texture);
  }
  return entry.copy;
}

bool GlTextures::Fill(const Texture& texture) const {
  const bool mipmaps = texture.HasMipmaps();
  try {
    // Said first, so that the driver makes room for the mipmaps at once and never moves the
    // picture. Reading one level is much cheaper than blending two; shaders ask for the finer one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmaps ? MediaFile::kSmallestMipmap : 0);
    if (!_upload(texture)) return false;
  } catch (const std::exception& error) {
    Log::Error("Texture {}: {}", texture.Name(), error.what());
    // Falling through to true marks the entry as filled, so a broken picture is not tried and
    // logged again at every draw.
    SetPixels({1, 1}, kWhite);
  }
  return true;
}

void GlTextures::DropDead() {
  std::erase_if(_entries, [](const auto& entry) { return entry.second.life.expired(); });
}
