/*
 * Absorbs the aim line while the line is on the enemy, and ends the bullet that hits it; the
 * destructable kind then bursts too.
 */
#include "bounce/objects/enemy.h"

#include "bounce/gun/bullet.h"
#include "bounce/gun/shooting_assist.h"

namespace Game::Bounce {

void Enemy::OnEnterAssist(ShootingAssist& assist) { assist.Absorb(*this); }
void Enemy::OnExitAssist(ShootingAssist& assist) { assist.RemoveAbsorb(*this); }
void Enemy::OnHit(Bullet& bullet) { bullet.Die(); }

void DestructableEnemy::OnHit(Bullet& bullet) {
  Enemy::OnHit(bullet);
  Burst();
}

}  // namespace Game::Bounce
