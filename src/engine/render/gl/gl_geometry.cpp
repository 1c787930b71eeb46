/*
 * Keeps the vertex data on the GPU and issues the draw calls, through two vertex arrays: one for
 * quads, which are rewritten for each frame, and one for the built-in shapes, of which only the
 * instances are rewritten. Upload must run before a frame's Submit calls, which merely pick ranges
 * out of the buffers. A vertex array also remembers its index buffer, so the right array must be
 * bound before indices are filled.
 */
#include "engine/render/gl/gl_geometry.h"

#include <cstddef>

namespace {

constexpr int kIndicesPerQuad = 6;
// Attribute locations, as the shaders' `layout` lines give them.
constexpr GLuint kInstanceMatrix = 5;
constexpr GLuint kInstanceColor = 9;

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class Item>
void Attribute(GLuint location, int size, size_t offset, GLenum type = GL_FLOAT) {
  glEnableVertexAttribArray(location);
  // The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this moment, so callers bind
  // theirs first. Types other than float are normalized: a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Item), Offset(offset));
}

template <class Item>
void Fill(GLenum binding, GLuint buffer, const std::vector<Item>& items, GLenum usage) {
  glBindBuffer(binding, buffer);
  glBufferData(binding, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(), usage);
}

/// This version of GL cannot start a draw at a given instance, so the attributes move instead.
void PointAtInstance(int index) {
  const size_t start = index * sizeof(MeshInstance);
  // A matrix attribute takes one location per column, here 5 to 8, which leaves 9 for the color.
  for (GLuint column = 0; column < 4; ++column) {
    Attribute<MeshInstance>(kInstanceMatrix + column, 4, start + column * sizeof(Vec4));
  }
  Attribute<MeshInstance>(kInstanceColor, 4, start + offsetof(MeshInstance, color),
                          GL_UNSIGNED_BYTE);
}

}  // namespace

GlGeometry::GlGeometry() {
  SetUpQuads();
  SetUpShapes();
}

void GlGeometry::SetUpQuads() {
  glBindVertexArray(_quadArray);
  glBindBuffer(GL_ARRAY_BUFFER, _quadVertices);
  Attribute<Vertex>(0, 3, offsetof(Vertex, position));
  Attribute<Vertex>(1, 2, offsetof(Vertex, uv));
  Attribute<Vertex>(2, 4, offsetof(Vertex, color), GL_UNSIGNED_BYTE);
  Attribute<Vertex>(3, 4, offsetof(Vertex, extra));
}

void GlGeometry::SetUpShapes() {
  glBindVertexArray(_shapeArray);
  Fill(GL_ELEMENT_ARRAY_BUFFER, _shapeIndices, ShapeGeometry::Get().Indices(), GL_STATIC_DRAW);
  Fill(GL_ARRAY_BUFFER, _shapeVertices, ShapeGeometry::Get().Vertices(), GL_STATIC_DRAW);
  Attribute<MeshVertex>(0, 3, offsetof(MeshVertex, position));
  Attribute<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
  Attribute<MeshVertex>(2, 2, offsetof(MeshVertex, uv));
  Attribute<MeshVertex>(3, 3, offsetof(MeshVertex, uSpan));
  Attribute<MeshVertex>(4, 3, offsetof(MeshVertex, vSpan));
  // These attributes advance once per instance instead of once per vertex. The vertex array keeps
  // the divisors, while the pointers are set anew in each instanced draw.
  for (GLuint location = kInstanceMatrix; location <= kInstanceColor; ++location) {
    glVertexAttribDivisor(location, 1);
  }
}

void GlGeometry::Upload(const Frame& frame) {
  // Asking for double leaves room to grow: 100 quads build indices for 200, and the next rebuild
  // comes at 201.
  if (frame.Quads().size() > _indexedQuads) GrowQuadIndices(2 * frame.Quads().size());
  Fill(GL_ARRAY_BUFFER, _quadVertices, frame.Quads(), GL_STREAM_DRAW);
  Fill(GL_ARRAY_BUFFER, _instances, frame.Instances(), GL_STREAM_DRAW);
}

void GlGeometry::GrowQuadIndices(size_t quadCount) {
  std::vector<uint32_t> indices;
  indices.reserve(quadCount * kIndicesPerQuad);
  for (uint32_t quad = 0; quad < quadCount; ++quad) {
    // Quad 2 owns vertices 8 to 11 and gets 8, 9, 10, 8, 10, 11: two triangles that share a
    // diagonal.
    for (uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
  }
  glBindVertexArray(_quadArray);
  Fill(GL_ELEMENT_ARRAY_BUFFER, _quadIndices, indices, GL_STATIC_DRAW);
  _indexedQuads = quadCount;
}

void GlGeometry::Submit(const Draw& draw) const {
  if (!draw.mesh) {
    glBindVertexArray(_quadArray);
    // For quads, first and count are in quads: a first of 10 starts at index 60, which is byte
    // 240.
    glDrawElements(GL_TRIANGLES, draw.count * kIndicesPerQuad, GL_UNSIGNED_INT,
                   Offset(draw.first * kIndicesPerQuad * sizeof(uint32_t)));
    return;
  }
  const ShapeGeometry::Range range = ShapeGeometry::Get().IndicesOf(*draw.mesh);
  glBindVertexArray(_shapeArray);
  glBindBuffer(GL_ARRAY_BUFFER, _instances);
  PointAtInstance(draw.first);
  glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_SHORT,
                          Offset(range.first * sizeof(uint16_t)), draw.count);
}
