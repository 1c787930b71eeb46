/*
 * Writes each reward's label and carries out its effect. Init stores the info before it calls
 * SetUp, so the text can read the figures. Collectable rewards act once on the bullet or its gun,
 * while the shooting assist changes the aim line on entry and undoes that on exit.
 */
#include "bounce/rewards/rewards.h"

#include <fmt/core.h>

#include "bounce/gun/bullet.h"
#include "bounce/gun/gun.h"
#include "bounce/gun/shooting_assist.h"

namespace Game::Bounce {

void AdditionalBulletReward::SetUp() {
  _text->SetText(fmt::format("+{} Bullets", InfoAs<AdditionalBulletRewardInfo>().bulletCount));
}

void AdditionalBulletReward::Collect(HitInfo hit) {
  Gun& gun = *hit.bullet.GetGun();
  // Adds to what is left: 3 bullets and a reward of 2 make 5.
  gun.SetBullets(gun.Bullets() + InfoAs<AdditionalBulletRewardInfo>().bulletCount);
}

void CoinReward::SetUp() { _text->SetText(fmt::format("+{}$", InfoAs<CoinRewardInfo>().value)); }

void CoinReward::Collect(HitInfo hit) {
  hit.bullet.GetGun()->CollectCoins(InfoAs<CoinRewardInfo>().value);
}

void BounceReward::SetUp() {
  _text->SetText(fmt::format("+{} Bounces", InfoAs<BounceRewardInfo>().bounce));
}

void BounceReward::Collect(HitInfo hit) {
  // Goes to this one bullet, not to the gun.
  hit.bullet.SetBouncesLeft(hit.bullet.BouncesLeft() + InfoAs<BounceRewardInfo>().bounce);
}

void ShootingAssistReward::SetUp() { _text->SetText("Shooting Assist"); }

void ShootingAssistReward::EnterInteracting(InteractionInfo interaction) {
  const auto& info = InfoAs<ShootingAssistRewardInfo>();
  // The cast to a reference throws std::bad_cast when the interactor is not a ShootingAssist.
  dynamic_cast<ShootingAssist&>(interaction.Interactor)
      .Boost(info.lengthExtension, info.bounceExtension);
}

// Must take off exactly what EnterInteracting added. Both read the same const info, so they agree
// as long as Init is not called in between.
void ShootingAssistReward::ExitInteracting(InteractionInfo interaction) {
  const auto& info = InfoAs<ShootingAssistRewardInfo>();
  dynamic_cast<ShootingAssist&>(interaction.Interactor)
      .RemoveBoost(info.lengthExtension, info.bounceExtension);
}

}  // namespace Game::Bounce
