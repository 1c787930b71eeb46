/*
 * Builds a shader program from a single source and feeds its uniforms at each draw. The source is
 * compiled twice, with a prelude that tells the stages apart, and the linked program is then asked
 * which uniforms it really uses. Use walks that list and takes each value from the pass, the draw
 * state or, failing those, the material. Build errors travel as exceptions to the constructor,
 * which logs them and leaves the program unusable.
 */
#include "engine/render/gl/gl_program.h"

#include <optional>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/shader_source.h"

namespace {

constexpr GLsizei kLongestText = 2048;
// GLSL wants `#version` before anything else, so the preludes carry it and a shader's source must
// not. VARYING lets one declaration serve as output of the first stage and input of the second.
constexpr const char* kVertexPrelude = "#version 300 es\n#define VERTEX\n#define VARYING out\n";
constexpr const char* kFragmentPrelude =
    "#version 300 es\nprecision highp float;\n#define FRAGMENT\n#define VARYING in\n";

void AttachStage(GLuint program, GLenum kind, const char* prelude, const std::string& source) {
  const GLuint stage = glCreateShader(kind);
  const char* texts[] = {prelude, source.c_str()};
  glShaderSource(stage, 2, texts, nullptr);
  glCompileShader(stage);
  GLint compiled = 0;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  char message[kLongestText] = "";
  if (!compiled) glGetShaderInfoLog(stage, kLongestText, nullptr, message);
  glAttachShader(program, stage);
  // An attached shader is only marked for deletion and goes with its program. Doing this before
  // the throw keeps a failed stage from leaking.
  glDeleteShader(stage);
  if (!compiled) throw std::runtime_error(message);
}

std::optional<Vec4> EngineValue(std::string_view name, const Pass& pass, const DrawState& state,
                                float time) {
  if (name == "uParams") return state.params;
  // All four components hold the time, so the uniform may be declared with any float size.
  if (name == "uTime") return Vec4(time);
  if (name == "uTargetSize") return Vec4(pass.size, 0, 0);
  if (name == "uEye") return Vec4(pass.eye, 0);
  if (name == "uLightDirection") return Vec4(glm::normalize(pass.lighting.direction), 0);
  if (name == "uLightColor") return ToVector(pass.lighting.color);
  if (name == "uAmbient") return ToVector(pass.lighting.ambient);
  // A shader may multiply by `_Color` without every material setting it; an unset property would
  // otherwise read as zero.
  if (name == "_Color" && !state.material->HasProperty(name)) return ToVector(Color());
  return std::nullopt;
}

void SetNumbers(GLint location, GLenum type, Vec4 value) {
  // The type the shader declares decides how many components are sent: a vec2 gets x and y, and
  // the rest are dropped. Uniforms of types not listed here are left as they are.
  if (type == GL_FLOAT) glUniform1f(location, value.x);
  if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, glm::value_ptr(value));
  if (type == GL_FLOAT_VEC3) glUniform3fv(location, 1, glm::value_ptr(value));
  if (type == GL_FLOAT_VEC4) glUniform4fv(location, 1, glm::value_ptr(value));
}

}  // namespace

GlProgram::GlProgram(const std::string& shader) {
  try {
    Link(ShaderSource(shader));
    ListUniforms();
    _usable = true;
  } catch (const std::exception& error) {
    Log::Error("Shader {}: {}", shader, error.what());
  }
}

void GlProgram::Link(const std::string& source) {
  AttachStage(_id, GL_VERTEX_SHADER, kVertexPrelude, source);
  AttachStage(_id, GL_FRAGMENT_SHADER, kFragmentPrelude, source);
  glLinkProgram(_id);
  GLint linked = 0;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  if (linked) return;
  char message[kLongestText] = "";
  glGetProgramInfoLog(_id, kLongestText, nullptr, message);
  throw std::runtime_error(message);
}

void GlProgram::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(_id, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[kLongestText] = "";
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(_id, i, kLongestText, nullptr, &length, &type, name);
    _uniforms.push_back({name, glGetUniformLocation(_id, name), type});
  }
}

void GlProgram::Use(const Pass& pass, const DrawState& state, float time,
                    GlTextures& textures) const {
  glUseProgram(_id);
  GLint unit = 0;
  for (const auto& [name, location, type] : _uniforms) {
    if (name == "uViewProjection") {
      glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
    } else if (type != GL_SAMPLER_2D) {
      const std::optional<Vec4> value = EngineValue(name, pass, state, time);
      SetNumbers(location, type, value ? *value : state.material->GetVector(name));
    } else if (name != "uTexture") {
      // The first material texture lands on unit 1, the next on 2. The unit is made active before
      // Get, since Get may itself bind a texture to fill it. `uTexture` needs no call, as samplers
      // start out at 0.
      glActiveTexture(GL_TEXTURE0 + ++unit);
      glBindTexture(GL_TEXTURE_2D, textures.Get(state.material->GetTexture(name).get()));
      glUniform1i(location, unit);
    }
  }
  glActiveTexture(GL_TEXTURE0);
}
