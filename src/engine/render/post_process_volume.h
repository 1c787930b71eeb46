#pragma once

#include "engine/scene/component.h"

/// Effects on the main camera's whole picture; the interface is left as it is.
class PostProcessVolume : public Component {
 public:
  /// The strongest of all enabled volumes.
  static float CurrentChromaticAberration();

  /// From 0, which costs nothing, to 1.
  void SetChromaticAberration(float intensity) { _chromaticAberration = intensity; }

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _chromaticAberration = 0;
};
