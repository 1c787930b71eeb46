/*
 * Plays a recorded frame back on GL: for each pass it binds a target, clears it, then sets up
 * program, textures and blending for each draw before the geometry is submitted. Programs and
 * targets are made on first use and kept in the device, which is itself made by the first Render
 * or Capture. Colors are premultiplied by alpha throughout, which the clear, the blending and the
 * read-back all depend on.
 */
#include "engine/render/gl/gl_graphics.h"

#include <map>
#include <string>

#include "engine/render/gl/gl_geometry.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_target.h"
#include "engine/render/material.h"

namespace {

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void Clear(const Pass& pass) {
  if (!pass.clear && !pass.depth) return;
  // glClear obeys the depth mask, and the last quad drawn left it off; without this the old depths
  // would survive.
  glDepthMask(GL_TRUE);
  if (const auto& color = pass.clear) {
    glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  }
  glClear((pass.clear ? GL_COLOR_BUFFER_BIT : 0) | (pass.depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void SetPipeline(const Pass& pass, const Draw& draw) {
  const Material& material = *draw.state.material;
  Switch(GL_BLEND, material.Blend() != BlendMode::Opaque);
  if (material.Blend() == BlendMode::Additive) {
    // Adds the light but keeps the target's own alpha, so a glow does not make a transparent
    // picture more opaque.
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  Switch(GL_DEPTH_TEST, pass.depth && material.DepthTest());
  // Meshes write depth and show only their front faces. Quads are visible from both sides and
  // write none, so they never hide what is drawn later.
  glDepthMask(draw.mesh.has_value());
  Switch(GL_CULL_FACE, draw.mesh.has_value());
}

}  // namespace

/// Everything that lives and dies with the context.
class GlGraphics::Device {
 public:
  explicit Device(PictureUpload upload) : _textures(upload) {}

  /// What the frame means for the screen goes to `standIn`, if there is one.
  void Run(const Frame& frame, GlTarget* standIn) {
    _textures.DropDead();
    _geometry.Upload(frame);
    glDepthFunc(GL_LEQUAL);
    for (const Pass& pass : frame.Passes()) {
      Begin(pass, standIn);
      for (int i = 0; i < pass.drawCount; ++i) {
        Submit(pass, frame.Draws()[pass.firstDraw + i], frame.Time());
      }
    }
  }

 private:
  void Begin(const Pass& pass, GlTarget* standIn) {
    if (GlTarget* target = pass.target == kScreenTarget ? standIn : &_targets[pass.target]) {
      target->Bind(pass.size, pass.depth);
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, pass.size.x, pass.size.y);
    glFrontFace(pass.invertCulling ? GL_CW : GL_CCW);
    Clear(pass);
  }

  void Submit(const Pass& pass, const Draw& draw, float time) {
    const DrawState& state = draw.state;
    const std::string& shader = state.material->Shader();
    // A program that failed to build stays in the map too, so its error is logged once and not at
    // every draw.
    const GlProgram& program = _programs.try_emplace(shader, shader).first->second;
    if (!program.IsUsable()) return;
    program.Use(pass, state, time, _textures);
    // Use has left unit 0 active, which is the unit that `uTexture` reads.
    glBindTexture(GL_TEXTURE_2D,
                  state.source ? _targets[*state.source].Picture() : _textures.Get(state.texture));
    SetPipeline(pass, draw);
    _geometry.Submit(draw);
  }

  GlGeometry _geometry;
  GlTextures _textures;
  std::map<std::string, GlProgram> _programs;
  std::map<TargetId, GlTarget> _targets;
};

GlGraphics::GlGraphics(PictureUpload upload) : _upload(upload) {}
GlGraphics::~GlGraphics() = default;

void GlGraphics::Render(const Frame& frame) { GetDevice().Run(frame, nullptr); }

Bitmap GlGraphics::Capture(const Frame& frame) {
  GlTarget target;
  GetDevice().Run(frame, &target);
  // The last pass may have left another framebuffer bound. A size other than the one drawn at
  // would replace the picture here.
  target.Bind(frame.Size(), false);
  Bitmap image(frame.Size().x, frame.Size().y);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL returns the bottom row first.
  image.FlipRows();
  image.Unpremultiply();
  return image;
}

void GlGraphics::OnContextLost() { _device.reset(); }

GlGraphics::Device& GlGraphics::GetDevice() {
  if (!_device) _device = std::make_unique<Device>(_upload);
  return *_device;
}
