#pragma once

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

/// A control that shows one of its options and unfolds the list of them all when tapped.
class Dropdown : public Selectable {
 public:
  Event<int> ValueChanged;

  void SetOptions(std::vector<std::string> options);
  /// Held within the options. A change is announced, whoever makes it.
  void SetValue(int index);

  bool IsOpen() const { return _list->ActiveSelf(); }
  void Close();

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override { _outside->Clicked.Add(this, &Dropdown::Close); }
  void OnEnable() override;
  void OnClicked() override;

 private:
  void ShowValue();
  void AddItem(int index);

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Text> _label;
  /// Active while the dropdown is open.
  Ref<GameObject> _list;
  /// Gets one copy of `_item` for each option, named after it. The copy's child "chosen" is active
  /// for the present value.
  Ref<Transform> _items;
  Template<Button> _item;
  /// Lies behind the open list, and closes it.
  Ref<Button> _outside;
};
