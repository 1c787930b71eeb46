#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/scene/event.h"
#include "engine/ui/touch_area.h"

/// Shows lock marks on a control, and reports its taps whether it is locked or not.
class LockableButton : public Component, public IPointerHandler {
 public:
  Event<LockableButton&> Clicked;

  bool Locked() const { return _locked; }
  void SetLocked(bool locked) {
    _locked = locked;
    for (const Ref<GameObject>& effect : _lockEffects) effect->SetActive(locked);
  }

  void OnPointerClick() override { Clicked.Raise(*this); }

 protected:
  void Describe(Fields& fields) override { fields.Add("_lockEffects", _lockEffects); }

 private:
  std::vector<Ref<GameObject>> _lockEffects;
  bool _locked = false;
};
