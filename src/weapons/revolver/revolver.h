#pragma once

#include "weapons/guns/gun.h"
#include "weapons/revolver/revolver_bullet_provider_holder.h"
#include "weapons/revolver/revolver_hammer_holder.h"

/// A gun whose trigger and hammer draw each other back, and turn its cylinder as they go.
class Revolver : public Gun {
 public:
  GunShootType GetGunShootType() const override { return GunShootType::Single; }
  SafetySwitch* GetSafetySwitch() const override { return nullptr; }
  std::vector<GunPart*> GunParts() const override;

  RevolverHammerHolder& HammerHolder() const { return *_hammerHolder; }
  RevolverBulletProviderHolder& GetRevolverBulletProviderHolder() const {
    return dynamic_cast<RevolverBulletProviderHolder&>(*GetBulletProviderHolder());
  }
  RevolverBarrel& Barrel() const { return GetRevolverBulletProviderHolder().Barrel(); }

  /// Fills the empty chambers, if the crane is open.
  void Reload();

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  Routine OnInitEnumerator() override;
  void OnTriggerActivated() override;

 private:
  TriggerController& Trigger() const { return *GetTriggerController(); }
  void OnTriggerMoved(float last, float current);
  void OnTriggerReleased();
  void OnHammerMoved(float last, float current);
  void OnHammerReleased();
  void OnCylinderGrabbed();

  Ref<RevolverHammerHolder> _hammerHolder;
  /// The trigger's travel before its spring took over.
  float _triggerLeftAt = 0;
};
