/*
 * Shows a count, switches other objects on when it is 0, and forwards the button's click with the
 * counter itself as argument.
 */
#include "workshop/panels/counter_button.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"

void CounterButton::SetCount(int count) {
  _count = count;
  // The format is a field, known only at run time: "x{0}" with 3 gives "x3".
  _countText->SetText(fmt::format(fmt::runtime(_textFormat), count));
  _countText->GetGameObject().SetActive(count > 0);
  for (GameObject* effect : _countEndEffects) effect->SetActive(count == 0);
}

void CounterButton::Describe(Fields& fields) {
  fields.Add("_countEndEffects", _countEndEffects);
  fields.Add("_countText", _countText);
  fields.Add("_textFormat", _textFormat);
  fields.Watch("Count", _count);
}

void CounterButton::OnCreate() {
  GetButton().Clicked.Add(this, [this] { Clicked.Raise(*this); });
}
