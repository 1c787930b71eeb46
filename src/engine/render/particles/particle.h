#pragma once

#include "engine/render/particles/particle_settings.h"

/// One particle, in the space that its system simulates in.
struct Particle {
  /// `emitter` takes the emitter's space, where particles leave along +x, to the simulation's.
  Particle(const ParticleSettings& settings, const Mat4& emitter, RandomStream& random);

  void Advance(const ParticleSettings& settings, float seconds);
  bool IsAlive() const { return age < life; }

  Color CurrentColor(const ParticleSettings& settings) const;
  /// Needs a sprite.
  void AppendQuads(const ParticleSettings& settings, const View& view, const Mat4& toWorld,
                   std::vector<Quad>& quads) const;

  const Sprite* sprite = nullptr;
  Vec3 position;
  Vec3 velocity;
  Vec3 emittedAlong;
  /// The emitter's when the particle left it.
  float scale;
  float age = 0;
  float life;
  float size;
  float rotation;
  float spin;
  Trail trail;
};
