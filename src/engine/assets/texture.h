#pragma once

#include "engine/assets/media_asset.h"
#include "engine/math.h"

/// A baked picture.
class Texture : public MediaAsset {
 public:
  static constexpr const char* kKind = "texture";

  Vec2Int Size() const { return _size; }
  bool Repeats() const { return _repeats; }
  bool HasMipmaps() const { return _hasMipmaps; }
  /// Its colour is never read, so a device need not keep it.
  bool IsAlphaOnly() const { return _alphaOnly; }

 protected:
  void Describe(Fields& fields) override;
  int PixelCount() const override { return _size.x * _size.y; }

 private:
  Vec2Int _size;
  bool _repeats = false;
  bool _hasMipmaps = true;
  bool _alphaOnly = false;
};
