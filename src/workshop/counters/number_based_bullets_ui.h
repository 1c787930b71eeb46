#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "workshop/counters/bullets_ui.h"

namespace Build {

/// The count as a number beside the picture of a round.
class NumberBasedBulletsUI : public BulletsUI {
 public:
  void SetUp(int maxBullets, int currentBullets, Asset<Sprite> bullet);

  void SetCurrentBullets(int bullets) override;
  void Reload(int bullets) override { SetCurrentBullets(bullets); }
  void Fire() override;

 protected:
  void Describe(Fields& fields) override;

 private:
  Ref<Text> _bulletText;
  Ref<Image> _bulletImg;
};

}  // namespace Build
