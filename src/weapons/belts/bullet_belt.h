#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "weapons/ammunition/bullet.h"
#include "weapons/ammunition/bullet_provider.h"
#include "weapons/belts/m249_bullet_belt_content.h"

/// A belt of rounds, which shortens from the bottom while its strip of spent links grows from the
/// top. It is full whenever it is shown.
class BulletBelt : public BulletProvider {
 public:
  int MaxReloadableBullet() const override;
  /// Only a whole new belt, which any negative count asks for.
  void Reload(int bulletsCount) override;
  bool TakeBullet() override;

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnEnable() override { Reload(kFullReload); }

 private:
  void RenewBelt();
  void RenewLinks();

  Template<M249BulletBeltContent> _contentPrefab;
  Template<M249BulletBeltContent> _linkPrefab;
  Ref<Transform> _firstBulletTarget;
  Ref<Transform> _contentPosition;
  Ref<Transform> _firstLinkTarget;
  Ref<Transform> _linkHolder;
  bool _haveLink = false;

  Ref<M249BulletBeltContent> _content;
  Ref<M249BulletBeltContent> _linkContent;
  /// Highest first.
  std::vector<Ref<Bullet>> _bullets;
  /// Lowest first.
  std::vector<Ref<Bullet>> _links;
};
