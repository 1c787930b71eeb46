/*
 * Makes the items when the control is tapped and destroys them when the list closes. Picking an
 * item and replacing the options both go through `SetValue`, which keeps the index in range and
 * the label up to date.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/instantiate.h"

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  Close();
  SetValue(_value);
}

void Dropdown::SetValue(int index) {
  // With 3 options, 7 becomes 2 and -4 becomes 0. The size is cast before the subtraction, so no
  // options give -1, which is then raised to 0.
  index = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  const bool changed = index != std::exchange(_value, index);
  ShowValue();
  if (changed) ValueChanged.Raise(index);
}

void Dropdown::Close() {
  _list->SetActive(false);
  for (Transform* item : _items->Children()) Destroy(&item->GetGameObject());
}

void Dropdown::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("options", _options);
  fields.Add("value", _value);
  fields.Add("label", _label);
  fields.Add("list", _list);
  fields.Add("items", _items);
  fields.Add("item", _item);
  fields.Add("outside", _outside);
}

void Dropdown::OnEnable() {
  Close();
  ShowValue();
}

void Dropdown::OnClicked() {
  if (IsOpen()) return Close();
  for (size_t i = 0; i < _options.size(); ++i) AddItem(static_cast<int>(i));
  _list->SetActive(true);
}

void Dropdown::ShowValue() {
  const auto index = static_cast<size_t>(_value);
  // The index can be out of range here: there may be no options, or the value may come straight
  // from content.
  _label->SetText(index < _options.size() ? _options[index] : "");
}

void Dropdown::AddItem(int index) {
  const std::string& option = _options[static_cast<size_t>(index)];
  const Ref<Button> item = Instantiate(_item, _items);
  GameObject& object = item->GetGameObject();
  object.SetName(option);
  if (Text* text = object.GetComponentInChildren<Text>()) text->SetText(option);
  if (GameObject* chosen = object.Find("chosen")) chosen->SetActive(index == _value);
  item->Clicked.Add(this, [this, index] {
    // This destroys the clicked item as well, but the world keeps its memory until
    // `FinishDestruction`.
    Close();
    SetValue(index);
  });
}
