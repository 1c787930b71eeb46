/*
 * Gives a particle its random start, then moves, colours and draws it. The constructor makes all
 * the random choices, places the particle through the emitter's matrix and ends with a step of
 * zero seconds. From then on Advance changes the state, and the quads are derived from it without
 * changing it.
 */
#include "engine/render/particles/particle.h"

#include <cmath>

#include "engine/render/sprite_quads.h"

namespace {

/// The keys are spread evenly over the life.
template <class T>
T OverLife(const std::vector<T>& keys, float share, T otherwise) {
  if (keys.empty()) return otherwise;
  // Three keys at share 0.75 give place 1.5, halfway between the second and the third. At share 1
  // the next index would run past the end, hence the min below.
  const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
  const size_t before = static_cast<size_t>(place);
  return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], glm::fract(place));
}

Vec3 PickDirection(const ParticleSettings& settings, RandomStream& random) {
  const float cone = glm::radians(settings.cone);
  if (settings.flat) {
    const float angle = random.Range(-cone, cone);
    return {std::cos(angle), std::sin(angle), 0};
  }
  // The extent along the axis is drawn evenly, not the angle, which spreads directions evenly over
  // the sphere's cap instead of crowding them around +x. A cone of 60 degrees gives 0.5 to 1.
  const float ahead = random.Range(std::cos(cone), 1.f);
  const float aside = std::sqrt(1 - ahead * ahead);
  const float around = glm::radians(random.Range(0.f, 360.f));
  return {ahead, aside * std::cos(around), aside * std::sin(around)};
}

float ScaleOf(const Mat4& transform) { return glm::length(Vec3(transform[1])); }

}  // namespace

Particle::Particle(const ParticleSettings& settings, const Mat4& emitter, RandomStream& random)
    : scale(ScaleOf(emitter)),
      life(settings.life.Pick(random)),
      size(settings.size.Pick(random)),
      rotation(settings.rotation.Pick(random)),
      spin(settings.spin.Pick(random)) {
  const Vec3 direction = PickDirection(settings, random);
  Vec3 start = direction * settings.radius * random.Value();
  for (int axis = 0; axis < 3; ++axis) start[axis] += settings.area[axis] * (random.Value() - 0.5f);
  position = emitter * Vec4(start, 1);
  emittedAlong = Unit(Vec3(emitter * Vec4(direction, 0)));
  velocity = emittedAlong * settings.speed.Pick(random) * scale;
  if (!settings.sprites.empty()) {
    sprite = settings.sprites[random.Range(0, static_cast<int>(settings.sprites.size()))].get();
  }
  // Moves nothing, but lets the trail record where the particle was born.
  Advance(settings, 0);
}

void Particle::Advance(const ParticleSettings& settings, float seconds) {
  age += seconds;
  // Exponential drag takes the same share however the time is cut into frames: at drag 2, half a
  // second leaves about 37% of the velocity.
  velocity = velocity * std::exp(-settings.drag * seconds) + settings.gravity * (scale * seconds);
  position += velocity * seconds;
  rotation += spin * seconds;
  if (settings.trail) trail.Advance(position, seconds, *settings.trail);
}

Color Particle::CurrentColor(const ParticleSettings& settings) const {
  return settings.color * OverLife(settings.colorOverLife, age / life, Color());
}

void Particle::AppendQuads(const ParticleSettings& settings, const View& view, const Mat4& toWorld,
                           std::vector<Quad>& quads) const {
  // The emitter's scale counts once: in world space it is held in `scale` and `toWorld` is the
  // identity, in local space it is the other way round.
  const float width =
      size * scale * ScaleOf(toWorld) * OverLife(settings.sizeOverLife, age / life, 1.f);
  float angle = glm::radians(rotation);
  float length = width;
  if (settings.renderMode == ParticleRenderMode::Aligned) {
    const Vec3 heading = toWorld * Vec4(SqrLength(velocity) > 0 ? velocity : emittedAlong, 0);
    angle += std::atan2(glm::dot(heading, view.up), glm::dot(heading, view.right));
    length += settings.stretch * glm::length(velocity) * ScaleOf(toWorld);
  }
  // Both axes are divided by the sprite's width, so an unstretched sprite keeps its proportions.
  const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) / sprite->Size().x;
  const Mat4 placement(Vec4((view.right * turn.x + view.up * turn.y) * length, 0),
                       Vec4((view.up * turn.x - view.right * turn.y) * width, 0),
                       Vec4(view.forward, 0), toWorld * Vec4(position, 1));
  AppendSpriteQuads(*sprite, placement, sprite->Bounds(), CurrentColor(settings), quads);
}
