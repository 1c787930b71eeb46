#pragma once

#include <string>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "weapons/saber/saber.h"
#include "workshop/simulation/simulation_panel.h"

namespace Build {

/// The button that lights a saber, the gauge of its charge, and the offer to recharge it.
class SaberSimulationPanel : public SimulationPanel {
 public:
  WeaponType GetWeaponType() const override { return WeaponType::Saber; }
  Saber* GetSaber() const { return dynamic_cast<Saber*>(GetWeapon()); }

  void OnClickReCharge();
  /// Acts only once the saber is set up.
  void OnFirePointerDown();
  void OnFirePointerUp();

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void OnFrame() override;
  void OnDisable() override;
  Routine DoSetUp(Ref<Weapon> weapon) override;

 private:
  /// What the panel says in one situation.
  struct Wording {
    std::string button;
    std::string advice;

    void Describe(Fields& fields);
  };

  bool NeedsCharge() const { return Saber::IsSpent() && GetSaber()->Normalized() <= 0; }
  const Wording& CurrentWording() const;

  Ref<ShowHidable> _reloadBtn;
  Ref<Slider> _chargeSlider;
  Ref<Text> _fireText;
  Ref<Text> _adviceText;
  Wording _whenOff;
  Wording _whenOffInBuildMode;
  Wording _whenLit;
  Wording _whenSpent;
};

}  // namespace Build
