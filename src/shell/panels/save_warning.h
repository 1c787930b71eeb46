#pragma once

#include "engine/ui/rect_transform.h"

/// Tells the player, at the top of every screen, while progress can't be saved. It stays clear of
/// the banner, and touches pass through it, so that play goes on.
class SaveWarning : public Component {
 protected:
  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Ref<RectTransform> _line;
};
