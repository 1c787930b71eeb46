/*
 * Keeps a framebuffer whose color texture follows the requested size and whose depth buffer is
 * added when a pass first needs one.
 */
#include "engine/render/gl/gl_target.h"

#include "engine/render/gl/gl_textures.h"

void GlTarget::Bind(Vec2Int size, bool needsDepth) {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  if (size != _size) Resize(size);
  if (needsDepth && !_depth) AddDepth();
}

void GlTarget::Resize(Vec2Int size) {
  _size = size;
  // The old depth buffer no longer fits the new picture; Bind adds another if this pass needs it.
  _depth.reset();
  _picture = GlTextures::Make(size, nullptr, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
}

void GlTarget::AddDepth() {
  glBindRenderbuffer(GL_RENDERBUFFER, _depth.emplace());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _size.x, _size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *_depth);
}
