/*
 * Pairs a sound's length, known without decoding, with samples that are decoded when asked for.
 */
#pragma once

#include "engine/assets/media_asset.h"

struct Wave;

/// A baked sound.
class AudioClip : public MediaAsset {
 public:
  static constexpr const char* kKind = "sound";

  /// In seconds.
  float Duration() const { return _duration; }
  Wave ReadWave() const;

 protected:
  void Describe(Fields& fields) override;

 private:
  float _duration = 0;
};
