/*
 * Lists the button's bound actions as content fields and passes clicks on to them.
 */
#include "engine/ui/button.h"

#include "engine/assets/fields.h"

void Button::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("onClick", _onClick);
  fields.Add("onPress", _onPress);
  fields.Add("onRelease", _onRelease);
}

void Button::OnClicked() {
  _onClick.Invoke();
  Clicked.Raise();
}
