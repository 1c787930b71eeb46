#pragma once

#include "weapons/ammunition/magazine_holder.h"
#include "weapons/guns/gun.h"

/// A gun whose reload is the dropping and reseating of its magazine.
class GunWithMagazine : public Gun {
 public:
  MagazineHolder& GetMagazineHolder() const {
    return dynamic_cast<MagazineHolder&>(*GetBulletProviderHolder());
  }

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  Routine OnInitEnumerator() override;

 private:
  void OnMagazineSeated();

  /// Played once the new magazine is in; optional.
  Asset<AnimationClip> reloadClip;
};

/// A magazine gun whose fire mode and selector the designer chooses.
class GunWithMagazineType : public GunWithMagazine {
 public:
  GunShootType GetGunShootType() const override { return gunShootType; }
  SafetySwitch* GetSafetySwitch() const override { return safetySwitch; }

 protected:
  void Describe(Fields& fields) override;

 private:
  GunShootType gunShootType = GunShootType::None;
  Ref<SafetySwitch> safetySwitch;
};

/// A rifle whose fire mode comes from its selector.
class Ak47 : public GunWithMagazine {
 public:
  GunShootType GetGunShootType() const override { return GunShootType::None; }
  SafetySwitch* GetSafetySwitch() const override { return safetySwitch; }

 protected:
  void Describe(Fields& fields) override;

 private:
  Ref<SafetySwitch> safetySwitch;
};
