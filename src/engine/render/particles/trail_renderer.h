#pragma once

#include "engine/render/particles/trail.h"
#include "engine/render/renderer.h"

/// Draws a fading streak along the way its object has come.
class TrailRenderer : public Renderer {
 public:
  /// After whatever moves the object.
  static constexpr int kExecutionOrder = 1000;

  /// For an object that jumps.
  void Clear() { _trail.Clear(); }

  void Enqueue(DrawQueue& queue) override;

 protected:
  void Describe(Fields& fields) override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  TrailStyle _style;
  Trail _trail;
};
