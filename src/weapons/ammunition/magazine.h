#pragma once

#include "engine/scene/game_object.h"
#include "weapons/ammunition/bullet_provider.h"

/// A detachable provider. It is full whenever it is enabled, and reads empty while out of the gun.
class Magazine : public BulletProvider {
 public:
  bool IsAttached() const { return _isAttached; }
  void SetAttached(bool attached) { _isAttached = attached; }
  /// The visible top round; may be null.
  GameObject* DummyBullet() const { return dummyBullet; }

  int CurrentBullets() const override;
  int MaxReloadableBullet() const override { return MaxBullets(); }
  void Reload(int bulletsCount) override;
  bool TakeBullet() override;

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override { Reload(kFullReload); }
  void OnDisable() override { SetCurrentBullets(0); }

 private:
  Ref<GameObject> dummyBullet;
  bool _isAttached = true;
};
