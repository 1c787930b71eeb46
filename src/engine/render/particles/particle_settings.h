#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/random.h"
#include "engine/render/particles/trail.h"

class FieldWriter;

/// A number drawn anew each time. Content gives `[least, most]`, or one number for both.
struct RandomRange {
  float least = 0;
  float most = least;

  float Pick(RandomStream& random) const { return random.Range(least, most); }
  void Read(const FieldReader& reader);
  void Write(FieldWriter writer) const;
};

enum class ParticleRenderMode {
  /// Faces the camera, upright but for its rotation.
  Billboard,
  /// The sprite's +x points the way the particle flies, or was emitted.
  Aligned,
  /// Only trails are drawn.
  None
};
inline auto EnumNames(ParticleRenderMode) { return std::array{"Billboard", "Aligned", "None"}; }

/// What a designer sets on a particle system; docs/formats.md explains each value.
struct ParticleSettings {
  bool playOnEnable = false;
  bool looping = false;
  bool destroyWhenDone = false;
  float delay = 0;
  float duration = 1;
  RandomRange burst;
  float rate = 0;
  int maxParticles = 200;

  bool worldSpace = true;
  bool flat = true;
  float cone = 180;
  float radius = 0;
  Vec3 area{0};

  RandomRange life{1};
  RandomRange speed;
  RandomRange size{1};
  RandomRange rotation;
  RandomRange spin;
  float drag = 0;
  Vec3 gravity{0};

  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  std::vector<Asset<Sprite>> sprites;
  float stretch = 0;
  Color color;
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife;
  std::optional<TrailStyle> trail;

  void Describe(Fields& fields);
};
