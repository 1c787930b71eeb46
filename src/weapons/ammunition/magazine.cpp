/*
 * Adds an attached flag and a visible top round to the round counter.
 */
#include "weapons/ammunition/magazine.h"

#include "engine/assets/fields.h"

// Detaching keeps the stored count but makes it read 0, so TakeBullet then refuses and hides the
// dummy round.
int Magazine::CurrentBullets() const { return _isAttached ? BulletProvider::CurrentBullets() : 0; }

void Magazine::Reload(int bulletsCount) {
  BulletProvider::Reload(bulletsCount);
  if (dummyBullet) dummyBullet->SetActive(true);
}

bool Magazine::TakeBullet() {
  const bool taken = BulletProvider::TakeBullet();
  if (dummyBullet && CurrentBullets() == 0) dummyBullet->SetActive(false);
  return taken;
}

void Magazine::Describe(Fields& fields) {
  BulletProvider::Describe(fields);
  fields.Add("dummyBullet", dummyBullet);
  fields.Watch("IsAttached", _isAttached);
}
