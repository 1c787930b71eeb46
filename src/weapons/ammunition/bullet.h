#pragma once

#include <memory>

#include "engine/scene/game_object.h"
#include "weapons/ammunition/rigid_2d.h"

/// A visible cartridge, which loses its tip when fired. The kinds differ in their body and in how
/// they change depth when thrown out.
class Bullet : public Component {
 public:
  bool Shooted() const { return _shooted; }
  void SetShooted(bool shooted);
  /// Whether it has been brought in front of the gun.
  bool Front() const { return _front; }
  void SetFront(bool front);
  /// The depth that a thrown case eases towards.
  float ZVelocity() const { return _zVelocity; }
  void SetZVelocity(float depth) { _zVelocity = depth; }

  IRigid2D& Rigid();
  void SetRigid(std::unique_ptr<IRigid2D> rigid) { _rigid = std::move(rigid); }

 protected:
  void Describe(Fields& fields) override;

  /// Over the object's body; null when it has none.
  virtual std::unique_ptr<IRigid2D> MakeRigid() const;
  /// How far a change of `Front` moves the object in depth.
  virtual float DepthShift(bool front) const { return front ? -7 : 5; }

 private:
  Ref<GameObject> _bulletHead;
  std::unique_ptr<IRigid2D> _rigid;
  float _zVelocity = 0;
  bool _shooted = false;
  bool _front = false;
};

class Bullet2D : public Bullet {};

class BulletKelTec2D : public Bullet2D {
 protected:
  float DepthShift(bool front) const override { return front ? 3 : 5; }
};

class BulletPKM : public Bullet2D {
 protected:
  float DepthShift(bool) const override { return -5; }
};

/// Drifts towards its `ZVelocity` in place of jumping.
class Bullet2DZVelocity : public Bullet {
 protected:
  void OnFrame() override;
  float DepthShift(bool) const override { return 0; }
};

class Bullet3D : public Bullet {
 protected:
  std::unique_ptr<IRigid2D> MakeRigid() const override;
  float DepthShift(bool) const override { return 0; }
};
