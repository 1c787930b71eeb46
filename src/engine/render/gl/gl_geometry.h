#pragma once

#include "engine/render/device/frame.h"
#include "engine/render/gl/gl_object.h"

/// The vertex buffers: the fixed shapes, and the quads and instances of the current frame.
class GlGeometry {
 public:
  GlGeometry();

  void Upload(const Frame& frame);
  void Submit(const Draw& draw) const;

 private:
  void SetUpQuads();
  void SetUpShapes();
  void GrowQuadIndices(size_t quadCount);

  GlVertexArray _quadArray;
  GlBuffer _quadVertices;
  GlBuffer _quadIndices;
  size_t _indexedQuads = 0;

  GlVertexArray _shapeArray;
  GlBuffer _shapeVertices;
  GlBuffer _shapeIndices;
  GlBuffer _instances;
};
