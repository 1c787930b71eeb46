#pragma once

#include "engine/assets/media_asset.h"
#include "engine/math.h"

/// A baked picture.
class Texture : public MediaAsset {
 public:
  static constexpr const char* kKind = "texture";

  Vec2Int Size() const { return _size; }
  bool Repeats() const { return _repeats; }

 protected:
  void Describe(Fields& fields) override;

 private:
  Vec2Int _size;
  bool _repeats = false;
};
