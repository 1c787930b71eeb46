/*
 * Runs one emitter: OnLateFrame ages and removes particles, then lets the emission clock add new
 * ones, and Enqueue turns the living into quads and trails. Play, Stop and IsPlaying walk the
 * object's tree, while Start and the steps of emission concern this system alone. Stop clears only
 * the emitting flag, so particles already out live to their end, whereas disabling drops them.
 */
#include "engine/render/particles/particle_system.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/errors.h"
#include "engine/game_time.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/actions.h"
#include "engine/shared.h"

namespace {

/// Seeds each playing, apart from the game's random source.
struct ParticleSeeds {
  RandomStream stream;
  uint64_t Next() { return stream.Range(0, std::numeric_limits<int>::max()); }
};

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  _settings.Describe(fields);
  fields.Add("trailMaterial", _trailMaterial);
  fields.Watch("IsPlaying", [this] { return IsPlaying(); });
  fields.Watch("ParticleCount", ParticleCount());
}

void ParticleSystem::DescribeActions(Actions& actions) {
  actions.Add("Play", [this] { Play(); });
  actions.Add("Stop", [this] { Stop(); });
}

void ParticleSystem::Validate() {
  // The clock of a looping system is wrapped by the duration, and the ages of a trail's marks are
  // divided by its time, so neither may be zero.
  if (_settings.duration <= 0) {
    throw FieldError("duration", fmt::format("must be above 0, not {}", _settings.duration));
  }
  if (_settings.trail && _settings.trail->time <= 0) {
    throw ContentError(fmt::format("trail.time must be above 0, not {}", _settings.trail->time));
  }
}

template <class Visit>
void ParticleSystem::ForEachSystem(Visit visit) const {
  GetGameObject().ForEachInTree(
      Inactive::Skip, [&](GameObject& object) { object.ForEachComponent<ParticleSystem>(visit); });
}

void ParticleSystem::Play() {
  ForEachSystem([](ParticleSystem& system) {
    if (system.IsActiveAndEnabled()) system.Start();
  });
}

void ParticleSystem::Stop() {
  ForEachSystem([](ParticleSystem& system) { system._emitting = false; });
}

bool ParticleSystem::IsPlaying() const {
  bool playing = false;
  ForEachSystem([&](ParticleSystem& it) { playing |= it._emitting || !it._particles.empty(); });
  return playing;
}

void ParticleSystem::Start() {
  _random = RandomStream(Shared<ParticleSeeds>().Next());
  _emitting = _burstDue = _played = true;
  _clock = -_settings.delay;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (_settings.playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  _emitting = _played = false;
  _particles.clear();
}

void ParticleSystem::OnLateFrame() {
  // Living particles move before new ones are emitted, so a newborn is not moved in the step that
  // creates it. Removing the dead first also frees places under `maxParticles`.
  for (Particle& particle : _particles) particle.Advance(_settings, Time::Delta());
  std::erase_if(_particles, [](const Particle& particle) { return !particle.IsAlive(); });
  if (_emitting) AdvanceEmission(Time::Delta());
  // `_played` keeps a system that has not started yet from destroying its object at once.
  // IsPlaying also waits for the active systems below.
  if (_settings.destroyWhenDone && _played && !IsPlaying()) Destroy(&GetGameObject());
}

void ParticleSystem::AdvanceEmission(float seconds) {
  // Only time after the delay counts: from a clock of -0.1, a step of 0.15 ends at 0.05 and owes
  // particles for 0.05 seconds.
  const float from = std::max(_clock, 0.f);
  _clock += seconds;
  if (_clock < 0) return;
  if (std::exchange(_burstDue, false)) Emit(std::lround(_settings.burst.Pick(_random)));

  const float until = _settings.looping ? _clock : std::min(_clock, _settings.duration);
  // At rate 30 a frame of 1/60 second owes half a particle, so every second frame emits one.
  // Without the carried fraction, such a rate would emit nothing.
  _owedParticles += _settings.rate * (until - from);
  Emit(static_cast<int>(_owedParticles));
  _owedParticles = glm::fract(_owedParticles);

  if (!_settings.looping) {
    // With no rate the burst was all there was to emit, so emission ends in the same step.
    _emitting = _settings.rate > 0 && _clock < _settings.duration;
  } else if (_clock >= _settings.duration) {
    // Keeps the overshoot, so that rounds do not drift: with duration 1, a clock of 1.25 goes on
    // from 0.25. The new round's burst comes with the next step.
    _clock = std::fmod(_clock, _settings.duration);
    _burstDue = true;
  }
}

void ParticleSystem::Emit(int count) {
  // In local space particles stay relative to the emitter, and Enqueue applies its transform when
  // they are drawn.
  const Mat4 emitter = _settings.worldSpace ? GetTransform().LocalToWorld() : Mat4(1);
  for (int i = 0; i < count && ParticleCount() < _settings.maxParticles; ++i) {
    _particles.emplace_back(_settings, emitter, _random);
  }
}

void ParticleSystem::Enqueue(DrawQueue& queue) {
  if (_particles.empty()) return;
  const Mat4 toWorld = _settings.worldSpace ? Mat4(1) : GetTransform().LocalToWorld();
  if (_settings.trail) EnqueueTrails(queue, toWorld);
  if (_settings.renderMode == ParticleRenderMode::None) return;

  DrawState state{MaterialOr(Material::ForSprites())};
  std::vector<Quad>* quads = nullptr;
  for (const Particle& particle : _particles) {
    if (!particle.sprite) continue;
    const Texture* texture = particle.sprite->GetTexture().get();
    // A new flat batch begins only where the texture differs from the previous particle's.
    // Particles are not sorted by texture, so mixed sprites from several textures cost more
    // batches.
    if (std::exchange(state.texture, texture) != texture) quads = &queue.BeginFlat(*this, state);
    particle.AppendQuads(_settings, queue.GetView(), toWorld, *quads);
  }
}

void ParticleSystem::EnqueueTrails(DrawQueue& queue, const Mat4& toWorld) const {
  const Material* material = _trailMaterial ? _trailMaterial.get() : &Material::ForLines();
  std::vector<Quad>& quads = queue.BeginFlat(*this, {material});
  const float scale = glm::length(Vec3(toWorld[1]));
  for (const Particle& particle : _particles) {
    // Copied for each particle, since width and colour depend on its scale and age.
    TrailStyle style = *_settings.trail;
    style.width *= particle.scale * scale;
    style.color = style.color * particle.CurrentColor(_settings);
    particle.trail.AppendQuads(queue.GetView(), toWorld, style, quads);
  }
}
