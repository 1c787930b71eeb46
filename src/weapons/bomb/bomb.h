#pragma once

#include <array>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particles/particle_system.h"
#include "weapons/simple_weapon.h"

/// A grenade: a tap or a shake sets it off, and a new one rises in its place.
class Bomb : public SimpleWeapon {
 public:
  /// `None` is while the new one comes up.
  enum class State { None, Ready, WaitingToExplode, Exploded, Exploding };
  friend constexpr auto EnumNames(State) {
    return std::array{"None", "Ready", "WaitingToExplode", "Exploded", "Exploding"};
  }

  State CurrentState() const { return _state; }
  bool CanTrigger() const { return _state == State::Ready; }
  bool IsInTransition() const override { return !CanTrigger(); }

  void Trigger();

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnShake() override { Trigger(); }

 private:
  Routine ProcessTrigger();
  void Explode();
  Routine ReCreate();
  void ShowWhole(Vec3 localPosition);

  Ref<GameObject> _handle;
  Ref<Animation> _anim;
  Asset<AnimationClip> _processClip;
  Asset<AnimationClip> _resetClip;
  Ref<ParticleSystem> _explodeParticles;
  /// Seconds from the trigger to the pin's sound.
  float delay = 0.3f;
  Ref<GameObject> _content;
  Ref<AudioSource> _explosionSound;
  Ref<AudioSource> _safetyPinSound;
  Ref<AudioSource> _deployNewSound;
  /// Shows what to touch, for as long as a touch would set it off. May be absent.
  Ref<GameObject> _hint;

  State _state = State::Ready;
  RoutineHandle _cycle;
  /// Local, because the bomb may be carried between the menu and the workshop in mid-cycle.
  Vec3 _restPosition{0};
};
