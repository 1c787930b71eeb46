#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "foundation/panels/panel.h"
#include "weapons/catalogue/weapon_infos.h"

namespace Build::SetUp {

/// Steps through the catalogue by starting its scene again with the neighbouring weapon.
class NextPreviousPanel : public Core::Panel {
 public:
  void OnClickNext() { Step(1); }
  void OnClickPrevious() { Step(-1); }

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  /// The entry that many places from the workshop's weapon, or null.
  const WeaponInfos* Neighbour(int places) const;
  void Step(int places);

  Ref<Button> _previousBtn;
  Ref<Button> _nextBtn;
  std::vector<WeaponInfos> _guns;
};

}  // namespace Build::SetUp
