#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

/// Shows how often the button beside it may still be used.
class CounterButton : public Component {
 public:
  Event<CounterButton&> Clicked;

  int Count() const { return _count; }
  void SetCount(int count);
  bool Interactable() const { return GetButton().Interactable(); }
  void SetInteractable(bool interactable) { GetButton().SetInteractable(interactable); }

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  Button& GetButton() const { return *Ref<Button>(GetComponent<Button>()); }

  /// Shown in the count's place once it is 0.
  std::vector<Ref<GameObject>> _countEndEffects;
  Ref<Text> _countText;
  std::string _textFormat = "{0}";
  int _count = 0;
};
