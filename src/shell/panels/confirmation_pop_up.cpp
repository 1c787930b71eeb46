/*
 * Puts a question on screen, keeps its callback in the view model, and hands that callback yes or
 * no from a tap or Escape before hiding.
 */
#include "shell/panels/confirmation_pop_up.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"

void ConfirmationPopUp::Show(const std::string& title, const std::string& message,
                             std::function<void(bool)> callback) {
  _mViewModel = {title, message, std::move(callback)};
  _titleTxt->SetText(title);
  _messageTxt->SetText(message);
  Show();
}

void ConfirmationPopUp::Describe(Fields& fields) {
  Panel::Describe(fields);
  fields.Add("_titleTxt", _titleTxt);
  fields.Add("_messageTxt", _messageTxt);
}

void ConfirmationPopUp::DescribeActions(Actions& actions) {
  Panel::DescribeActions(actions);
  actions.Add("OnClickPositive", [this] { OnClickPositive(); });
  actions.Add("OnClickNegative", [this] { OnClickNegative(); });
}

void ConfirmationPopUp::OnFrame() {
  if (Input::KeyDown(Key::Escape)) OnClickNegative();
}

void ConfirmationPopUp::Answer(bool yes) {
  // The callback leaves the view model before it runs, so a second tap or Escape while the panel
  // is hiding finds none left to call.
  Invoke(std::exchange(_mViewModel.onResult, nullptr), yes);
  Hide();
}
