#pragma once

#include "engine/ui/text.h"

/// The coin counter, which rolls towards the balance.
class CoinsText : public Component {
 public:
  /// The count shown.
  int Coins() const { return _coins; }
  void SetCoins(int coins);

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void OnCoinsChanged(int balance);

  Ref<Text> _text;
  /// A change up to this size shows at once; a larger one takes `_coinChangeTime` seconds.
  int _maxInstanceUpdateCoinsChange = 1;
  float _coinChangeTime = 1;
  int _coins = 0;
  float _coinsChangeSpeed = 0;
};
