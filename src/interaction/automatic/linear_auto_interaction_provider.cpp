#include "interaction/automatic/linear_auto_interaction_provider.h"

void LinearAutoInteractionProvider::Start() {
  DragStart.Raise(_interactionDetector->TouchGo());
  SetInteracting(true);
}

void LinearAutoInteractionProvider::Update() {
  if (!Interacting() || !Drag.HasHandlers() || !_interactionDetector) return;
  // The camera looks along z, so the world's x and y serve as the screen's.
  Drag.Raise(FrameStep() * Vec2(_interactionDetector->DirectionProvider()()));
}
