#pragma once

#include "weapons/ammunition/bullet_provider.h"
#include "weapons/parts/simple_intractable_gun_part.h"

/// The part that holds whatever the gun now feeds from: a magazine well, a feed cover, a crane.
class BulletProviderHolder : public SimpleIntractableGunPart {
 public:
  /// With the new provider, or null.
  Event<IBulletProvider*> ProvideChanged;
  /// The current provider's event, passed on.
  Event<IBulletProvider&> TookBullet;

  /// Null when there is none.
  IBulletProvider* GetBulletProvider();
  /// The provider's count; 0 without one.
  int CurrentBullets();

 protected:
  void SetBulletProvider(IBulletProvider* provider);
  /// Chooses the provider and sets it.
  virtual void UpdateBulletProvider() = 0;

 private:
  Ref<IBulletProvider> _currentProvider;
};

/// A holder whose provider never changes.
class SimpleBulletProviderHolder : public BulletProviderHolder {
 public:
  void LoadOnStart(int bullets) { GetBulletProvider()->Reload(bullets); }

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void UpdateBulletProvider() override { SetBulletProvider(_bulletProvider.Get()); }

 private:
  Ref<BulletProvider> _bulletProvider;
};
