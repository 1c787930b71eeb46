#pragma once

#include "engine/ui/button.h"

/// The banner that the stand-in networks draw, at the top centre of the screen.
class PlaceholderBanner : public Component {
 public:
  /// A hidden banner, kept across scene loads.
  static Ref<PlaceholderBanner> Create();

  Event<>& Clicked() { return _link->Clicked; }
  void SetVisible(bool visible) { GetGameObject().SetActive(visible); }
  Vec2 SizeInPixels() const;

 protected:
  void Describe(Fields& fields) override;

 private:
  Ref<Button> _link;
};
