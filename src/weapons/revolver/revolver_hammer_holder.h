#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "weapons/parts/simple_intractable_gun_part.h"

/// A revolver's hammer. Drawn back to its lock point, it stays cocked until it is unlocked.
class RevolverHammerHolder : public SimpleIntractableGunPart {
 public:
  /// Free, on its way to the lock point, or cocked.
  enum class State { None, Locking, Locked };

  /// With the last travel and the current one.
  Event<float, float> HammerMoved;

  float Normalized() const { return _normalized; }
  void SetNormalized(float value);
  float LockNormalized() const { return _lockNormalized; }

  State CurrentState() const { return _currentState; }
  bool IsCocked() const { return _currentState == State::Locked; }
  /// Takes over a hammer that is not cocked, even in its fall; it then catches at its lock point.
  void StartLocking();
  /// Lets a cocked hammer fall.
  void UnLock();
  /// Springs to the lock point when cocked, and else to rest.
  void ReturnHandle();

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnFirstFrame() override;
  void OnDetectorInteractionStart(InteractionDetector&) override;
  void OnDetectorInteractionEnd(InteractionDetector&) override { ReturnHandle(); }

 private:
  void RequireLockBeforeShot() const;
  float RestNormalized() const { return IsCocked() ? _lockNormalized : 0; }
  float Sweep() const { return _minAndMaxLocalAngle.y - _minAndMaxLocalAngle.x; }

  Ref<Transform> _hammer;
  /// At rest, and fully back.
  Vec2 _minAndMaxLocalAngle{0};
  float _lockNormalized = 0;
  TransformDirection _direction = TransformDirection::Right;
  Ref<AudioSource> _hammerStartSound;
  Ref<AudioSource> _hammerEndSound;

  RoutineHandle _transformCoroutine;
  float _normalized = 0;
  State _currentState = State::None;
};

constexpr auto EnumNames(RevolverHammerHolder::State) {
  return std::array{"None", "Locking", "Locked"};
}
