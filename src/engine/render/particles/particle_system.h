#pragma once

#include <vector>

#include "engine/render/particles/particle.h"
#include "engine/render/renderer.h"

/// Emits, moves and draws particles in game time. Switching it off takes them away.
class ParticleSystem : public Renderer {
 public:
  /// After whatever moves the emitter.
  static constexpr int kExecutionOrder = 1000;

  /// These three take in the active systems below this one. `Play` starts the emission over, and
  /// both it and `Stop` leave living particles be.
  void Play();
  void Stop();
  bool IsPlaying() const;

  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  ParticleRenderMode RenderMode() const { return _settings.renderMode; }
  const Asset<Material>& TrailMaterial() const { return _trailMaterial; }

  void Enqueue(DrawQueue& queue) override;

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void Validate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  template <class Visit>
  void ForEachSystem(Visit visit) const;
  void Start();
  void AdvanceEmission(float seconds);
  void Emit(int count);
  void EnqueueTrails(DrawQueue& queue, const Mat4& toWorld) const;

  ParticleSettings _settings;
  Asset<Material> _trailMaterial;

  std::vector<Particle> _particles;
  RandomStream _random;
  bool _emitting = false;
  bool _burstDue = false;
  bool _played = false;
  /// Into the current round of `duration`; negative during the delay.
  float _clock = 0;
  float _owedParticles = 0;
};
