#pragma once

#include "foundation/helpers/follower.h"

/// The root of a belt of rounds, or of a strip of spent links.
class M249BulletBeltContent : public Component {
 public:
  /// Holds the first piece, from which the others hang, to its place on the gun.
  Follower& FirstBulletFollower() const { return *_firstBulletFollower; }

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;

 private:
  Ref<Follower> _firstBulletFollower;
};
