#pragma once

#include <memory>

#include "engine/render/device/graphics.h"
#include "engine/render/gl/gl_textures.h"

/// The OpenGL ES 3.0 and WebGL 2 device. Its context must be current in every call but the
/// constructor, and the screen needs a depth buffer. GPU objects are made when first drawn with.
class GlGraphics : public Graphics {
 public:
  explicit GlGraphics(PictureUpload upload = GlTextures::UploadDecoded);
  ~GlGraphics() override;

  void Render(const Frame& frame) override;
  Bitmap Capture(const Frame& frame) override;

  /// Forgets every GPU object, so that the next frame makes them anew. Call it once the context
  /// is lost, and draw nothing until it is back.
  void OnContextLost();

 private:
  class Device;
  Device& GetDevice();

  PictureUpload _upload;
  std::unique_ptr<Device> _device;
};
