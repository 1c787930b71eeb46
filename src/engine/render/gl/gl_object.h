#pragma once

#include <utility>

#include <GLES3/gl3.h>

/// Owns one GL object of a kind that is made and deleted through a `glGen`/`glDelete` pair.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &_id); }
  GlObject(GlObject&& other) noexcept : _id(std::exchange(other._id, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(_id, other._id);
    return *this;
  }
  ~GlObject() {
    if (_id) Delete(1, &_id);
  }

  operator GLuint() const { return _id; }

 private:
  GLuint _id = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
