/*
 * Counts the shown number towards the real total. Enabling shows the total at once; later changes
 * only set a speed, and `OnFrame` takes the steps until the gap is closed.
 */
#include "foundation/coins/coins_text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/game_time.h"
#include "foundation/coins/resource_manager.h"

namespace {
constexpr float kJumpSpeed = 100000;
}

void CoinsText::SetCoins(int coins) {
  _coins = coins;
  _text->SetText(std::to_string(coins));
}

void CoinsText::Describe(Fields& fields) {
  fields.Add("_text", _text);
  fields.Add("_maxInstanceUpdateCoinsChange", _maxInstanceUpdateCoinsChange);
  fields.Add("_coinChangeTime", _coinChangeTime);
}

void CoinsText::OnEnable() {
  SetCoins(ResourceManager::Coins());
  ResourceManager::CoinsChanged.Add(this, &CoinsText::OnCoinsChanged);
}

void CoinsText::OnDisable() { ResourceManager::CoinsChanged.Remove(this); }

void CoinsText::OnFrame() {
  // Doubles hold every int, and the gap between any two.
  const double gap = static_cast<double>(ResourceManager::Coins()) - _coins;
  if (gap == 0) return;
  // Rounded up so that slow counts still advance, and capped by the gap so that they never
  // overshoot: 50 a second over 0.016 seconds is 0.8, so one coin.
  const double step = std::min<double>(std::abs(gap), std::ceil(_coinsChangeSpeed * Time::Delta()));
  SetCoins(static_cast<int>(_coins + std::copysign(step, gap)));
}

void CoinsText::OnCoinsChanged(int) {
  const double gap = std::abs(static_cast<double>(ResourceManager::Coins()) - _coins);
  // Measured from the number now shown, so a change during a count spreads what is left over the
  // full time: a gap of 500 over 2 seconds gives 250 a second.
  _coinsChangeSpeed =
      gap <= _maxInstanceUpdateCoinsChange ? kJumpSpeed : static_cast<float>(gap / _coinChangeTime);
}
