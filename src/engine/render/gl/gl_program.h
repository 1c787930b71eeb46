#pragma once

#include <string>
#include <vector>

#include "engine/render/device/frame.h"
#include "engine/render/gl/gl_textures.h"

/// A compiled shader. Uniforms named `u...` are the engine's, all others its material's.
class GlProgram {
 public:
  /// A shader that does not compile is logged, and stays unusable.
  explicit GlProgram(const std::string& shader);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(_id); }

  bool IsUsable() const { return _usable; }
  /// Texture unit 0 is left to the caller, for `uTexture`.
  void Use(const Pass& pass, const DrawState& state, float time, GlTextures& textures) const;

 private:
  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
  };

  void Link(const std::string& source);
  void ListUniforms();

  GLuint _id = glCreateProgram();
  bool _usable = false;
  std::vector<Uniform> _uniforms;
};
