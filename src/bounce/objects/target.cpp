/*
 * Passes the aim line and bullets on to the target's reward, if it is of the matching kind, and
 * breaks the target on its first hit.
 */
#include "bounce/objects/target.h"

#include "bounce/gun/shooting_assist.h"

namespace Game::Bounce {

void Target::OnEnterAssist(ShootingAssist& assist) {
  if (auto* reward = GetReward().As<NonCollectableReward>()) reward->EnterInteracting({assist});
}

void Target::OnExitAssist(ShootingAssist& assist) {
  if (auto* reward = GetReward().As<NonCollectableReward>()) reward->ExitInteracting({assist});
}

void Target::OnHit(Bullet& bullet) {
  if (_broke) return;
  if (auto* reward = GetReward().As<CollectableReward>()) reward->Collect({bullet});
  Break();
}

void Target::Break() {
  // The flag is set before the event, so a listener that calls `Break` again changes nothing.
  if (std::exchange(_broke, true)) return;
  Broke.Raise(*this);
  Burst();
}

}  // namespace Game::Bounce
