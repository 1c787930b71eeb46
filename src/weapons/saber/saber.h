#pragma once

#include <array>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particles/particle_system.h"
#include "weapons/saber/saber_light.h"
#include "weapons/simple_weapon.h"

/// A blade of light that grows while its hilt is held, and burns a charge that outlasts the run.
class Saber : public SimpleWeapon {
 public:
  enum class State { None, Boosting, Boosted, Releasing };
  friend constexpr auto EnumNames(State) {
    return std::array{"None", "Boosting", "Boosted", "Releasing"};
  }

  /// Skins are tried on a lit blade: true when it is lit, false when it is switched off.
  Event<bool> SkinBuildAllowed;

  /// From 0 to 1.
  static float Charge();
  static void SetCharge(float value);
  /// Whether too little is left to light the blade.
  static bool IsSpent();

  State CurrentState() const { return _state; }
  /// The blades' length, from 0 to 1.
  float Normalized() const { return _lights.front()->Normalized(); }
  void SetNormalized(float value);
  bool IsInTransition() const override { return Normalized() > 0; }
  void SetPreviewMode(bool preview) override;

  /// Each is a share of the whole, per second.
  float BoostRate() const { return _boostRate; }
  float ReleaseRate() const { return _releaseRate; }
  float DisChargeRate() const { return _disChargeRate; }

  /// A press: switches a lit blade off, and starts any other growing.
  void Press();
  void StartBoost();
  /// Lets a blade that is still growing shrink again.
  void ReleaseBoost();
  /// Switches a lit blade off.
  void RemoveBoost();
  /// Swings a lit blade.
  void Shoot();
  /// Does nothing while the blade shows.
  void ReCharge();
  void UpdateColorForSaber();

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnShake() override { Shoot(); }

 private:
  void Grow();
  void Shrink();
  void Drain();
  void Hum();
  void Quieten();

  Ref<GameObject> _handle;
  Ref<GameObject> _swordGO;
  std::vector<Ref<SaberLight>> _lights;
  std::vector<Asset<AnimationClip>> _fireClip;
  Ref<Animation> _anim;
  float _boostRate = 0.5f;
  float _releaseRate = 2;
  float _disChargeRate = 0.1f;
  Ref<AudioSource> _activateSound;
  Ref<AudioSource> _deActivateSound;
  Ref<AudioSource> _loop_sound;
  Ref<AudioSource> _onFireSound;
  std::vector<Ref<ParticleSystem>> _particleFxOnActivate;

  State _state = State::None;
};
