#pragma once

#include <optional>

#include "engine/math.h"
#include "engine/render/gl/gl_object.h"

/// An off-screen picture that passes draw into and later passes read.
class GlTarget {
 public:
  /// Directs drawing here. A change of size loses the picture.
  void Bind(Vec2Int size, bool needsDepth);
  GLuint Picture() const { return _picture; }

 private:
  void Resize(Vec2Int size);
  void AddDepth();

  GlFramebuffer _framebuffer;
  GlTexture _picture;
  std::optional<GlRenderbuffer> _depth;
  Vec2Int _size{0};
};
