#pragma once

#include "weapons/ammunition/bullet_provider_holder.h"
#include "weapons/revolver/revolver_barrel.h"

/// A revolver's crane: a tap on the latch swings the cylinder out, and a drag shuts it again.
class RevolverBulletProviderHolder : public BulletProviderHolder {
 public:
  /// It has left the frame, and it is back.
  Event<> StartOpen;
  Event<> StopClosed;

  RevolverBarrel& Barrel() const { return *_barrel; }
  Transform& Switch() const { return *_switch; }
  /// The latch's and the crane's; null before the first frame.
  TapInteractionDetector* SwitchTapInteractionDetector() const { return _switchDetector; }
  LinearInteractionDetector* GetLinearInteractionDetector() const {
    return _linearInteractionDetector;
  }
  /// Whether a drag along that detector's axis goes upwards, and so shuts the crane.
  bool IsDragAxisUp() const { return _direction == TransformDirection::Up; }

  /// Open, the cylinder can be worked; shut, the trigger and the hammer can.
  bool IsOpen() const { return _isOpen; }
  void SetIsOpen(bool open);
  /// The swing, from 0, shut, to 1.
  float Normalized() const { return _normalized; }
  void SetNormalized(float value);

  bool CanReload() const;
  bool ReloadingBullets() const { return _reloadingBullets; }
  /// Fills the empty chambers, and takes no touch meanwhile. Ignored while it is already doing so.
  void Reload(Callback completed = {});

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void UpdateBulletProvider() override { SetBulletProvider(_barrel.Get()); }
  void OnInteractionProviderChanged(IInteractionProvider* provider) override;
  void OnEnableInteractionStateChanged(bool enable) override;
  void OnDetectorInteractionStart(InteractionDetector& detector) override;
  void OnDetectorInteractionEnd(InteractionDetector& detector) override;

 private:
  bool CanBeMoved() const { return _isOpen && !_barrel->Loading(); }
  void OnSwitchTapped();
  void SwingTo(float end, Callback onFinished = {});
  Routine FillCylinder(Callback completed);

  Ref<RevolverBarrel> _barrel;
  Ref<Transform> _barrelHolder;
  TransformDelta _barrelHolderDelta;
  /// The latch, and its places when shut and when released.
  Ref<Transform> _switch;
  Ref<Transform> _minSwitchPoint;
  Ref<Transform> _maxSwitchPoint;
  TransformDirection _direction = TransformDirection::Up;
  Ref<AudioSource> _barrelCloseSound;
  Ref<AudioSource> _barrelOpenSound;

  LinearInteractionDetector* _linearInteractionDetector = nullptr;
  TapInteractionDetector* _switchDetector = nullptr;
  RoutineHandle _barrelCoroutine;
  float _normalized = 0;
  bool _isOpen = false;
  bool _reloadingBullets = false;
};
