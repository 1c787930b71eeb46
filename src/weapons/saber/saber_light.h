#pragma once

#include <vector>

#include "engine/render/renderer.h"

/// One blade, which grows along its x. The sprite renderer on its object wears the skin.
class SaberLight : public Component {
 public:
  /// The length, from 0 to 1.
  float Normalized() const { return _normalized; }
  void SetNormalized(float value);
  /// Shows the whole blade or none of it, and leaves `Normalized` alone.
  void SetPreview(bool preview) { ShowLength(preview ? 1 : 0); }

  /// Hands the skin's glow colour to the shared materials of `_materialColors`.
  void OnColorChange();

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;

 private:
  void ShowLength(float length);

  float _normalized = 0;
  std::vector<Ref<Renderer>> _materialColors;
};
