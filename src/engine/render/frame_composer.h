#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/overlay.h"

/// Lays out the passes of a frame: shadows, a camera's view, the post effect, the overlay.
class FrameComposer {
 public:
  /// The main camera's view, if there is one, under the overlay.
  const Frame& ComposeScreen(Vec2Int size, Overlay& overlay);
  /// The camera's view alone.
  const Frame& ComposeView(const Camera& camera, Vec2Int size);

 private:
  void Begin(Vec2Int size);
  void AddView(const Camera& camera, TargetId target);
  void AddMeshes(bool opaque);

  Frame _frame;
  DrawQueue _queue;
};
