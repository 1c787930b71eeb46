#pragma once

#include "engine/ui/toggle.h"
#include "foundation/panels/panel.h"

/// Edits the four switches of `GameSettings`; each change is stored at once.
class SettingsPanel : public Core::Panel {
 public:
  void Show(bool animate = true, Callback completed = {}) override;

  void OnVibrationToggleChanged();
  void OnShakeToggleChanged();
  void OnSmokeToggleChanged();
  void OnUnlimitedToggleChanged();

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;

 private:
  Ref<Toggle> _vibrationToggle;
  Ref<Toggle> _shakeToggle;
  Ref<Toggle> _smokeToggle;
  Ref<Toggle> _unlimitedToggle;
};
