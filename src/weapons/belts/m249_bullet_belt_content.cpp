/*
 * Registers the follower and insists on it, because `FirstBulletFollower` dereferences it without
 * a check.
 */
#include "weapons/belts/m249_bullet_belt_content.h"

#include "engine/assets/fields.h"
#include "weapons/require.h"

void M249BulletBeltContent::Describe(Fields& fields) {
  fields.Add("_firstBulletFollower", _firstBulletFollower);
}

void M249BulletBeltContent::Validate() {
  Require(_firstBulletFollower, "_firstBulletFollower must be set");
}
