/*
 * Finds the muzzle point and whether it is silenced by looking up the active attachment on every
 * call. Nothing is cached, so switching an attachment on or off takes effect at the next shot
 * without a notification.
 */
#include "weapons/guns/shoot_details_provider.h"

#include "engine/assets/fields.h"
#include "weapons/require.h"

void ShootDetailsProvider::MuzzleEnd::Describe(Fields& fields) {
  fields.Add("transform", transform);
  fields.Add("point", point);
  fields.Add("isSilencer", isSilencer);
}

Transform& ShootDetailsProvider::MuzzleFlashPoint() const {
  const MuzzleEnd* end = ActiveEnd();
  // With no active attachment, the bare barrel's point serves, and IsSilencer answers false.
  return end ? *end->point : *_defPoint;
}

bool ShootDetailsProvider::IsSilencer() const {
  const MuzzleEnd* end = ActiveEnd();
  return end && end->isSilencer;
}

void ShootDetailsProvider::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_defPoint", _defPoint);
  fields.Add("_muzzleBrakes", _muzzleBrakes);
  fields.Watch("IsSilencer", [this] { return IsSilencer(); });
}

void ShootDetailsProvider::Validate() {
  Require(_defPoint, "_defPoint must be set");
  for (const MuzzleEnd& end : _muzzleBrakes) {
    Require(end.transform && end.point, "a muzzle end needs its transform and its point");
  }
}

const ShootDetailsProvider::MuzzleEnd* ShootDetailsProvider::ActiveEnd() const {
  for (const MuzzleEnd& end : _muzzleBrakes) {
    // The first active entry wins, so the order of the list decides when two attachments are
    // active together.
    if (end.transform->GetGameObject().ActiveSelf()) return &end;
  }
  return nullptr;
}
