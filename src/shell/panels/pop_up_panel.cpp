/*
 * Turns each kind of dialog into a view model, puts that model on the panel's texts and buttons,
 * and then shows the panel. The click handlers are connected once, on creation, and look up their
 * callback in the current model at the time of the tap. A missing callback hides the close and
 * privacy buttons, so the presets choose those through the model alone.
 */
#include "shell/panels/pop_up_panel.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"

namespace {

using Option = PopUpPanel::ViewModel::Button;

// The result holds a callback even when `callback` is empty, so a close button built from it is
// shown.
Option Answering(std::string title, PopUpPanel::Answer callback, bool answer) {
  return {std::move(title), [=] { Invoke(callback, answer); }};
}

Option PrivacyOption(bool shown, Callback callback) {
  return shown ? Option{"", [=] { Invoke(callback); }} : Option{};
}

}  // namespace

void PopUpPanel::SetMViewModel(ViewModel model) {
  if (model.Buttons.size() > _buttons.size()) throw InvalidOperation("Too Many Buttons");
  _titleTxt->SetText(model.Title);
  _messageTxt->SetText(model.Message);
  _closeXBtn->GetGameObject().SetActive(model.CloseBtn.Callback != nullptr);
  _privacyButton->GetGameObject().SetActive(model.PrivacyPolicy.Callback != nullptr);
  for (size_t i = 0; i < _buttons.size(); ++i) {
    GameObject& button = _buttons[i]->GetGameObject();
    button.SetActive(i < model.Buttons.size());
    // The check also keeps the index in range: with three buttons and a model of two, the third is
    // inactive and `model.Buttons[2]` is not read.
    if (button.ActiveSelf()) button.GetComponentInChildren<Text>()->SetText(model.Buttons[i].Title);
  }
  // Moved last, because the lines above still read it.
  _mViewModel = std::move(model);
}

void PopUpPanel::ShowAsConfirmation(const std::string& title, const std::string& message,
                                    Answer callback, bool withCloseBtn, bool withPrivacyBtn,
                                    Callback callBackPrivacy) {
  Present({title,
           message,
           {Answering("NO", callback, false), Answering("YES", callback, true)},
           withCloseBtn ? Answering("", callback, false) : Option{},
           PrivacyOption(withPrivacyBtn, callBackPrivacy)});
}

void PopUpPanel::ShowInfoPanel(const std::string& title, const std::string& message,
                               Answer callback, bool withPrivacyBtn, Callback callBackPrivacy) {
  Present({title,
           message,
           {Answering("OK", callback, false)},
           Answering("", callback, false),
           PrivacyOption(withPrivacyBtn, callBackPrivacy)});
}

void PopUpPanel::ShowAsInfo(const std::string& title, const std::string& message,
                            Callback onClose) {
  // There is no close button here and Escape skips `onClose`, so only a tap on OK runs it.
  Present({title, message, {{"OK", onClose}}});
}

void PopUpPanel::ShowForRateOnStore(Answer callback) {
  ShowAsConfirmation("RATE US ON STORE?", "TAKE A MOMENT TO RATE OUR GAME?", callback);
}

// `action` is a copy, so it survives if it puts a new model on this panel. Hiding comes first, so
// that an action which shows the panel again isn't undone.
void PopUpPanel::OnClickButton(Callback action) {
  if (CurrentShowState() == ShowState::HideAnimation) return;
  Hide();
  Invoke(action);
}

void PopUpPanel::Describe(Fields& fields) {
  Panel::Describe(fields);
  fields.Add("_titleTxt", _titleTxt);
  fields.Add("_messageTxt", _messageTxt);
  fields.Add("_buttons", _buttons);
  fields.Add("_closeXBtn", _closeXBtn);
  fields.Add("_privacyButton", _privacyButton);
}

void PopUpPanel::OnCreate() {
  Panel::OnCreate();
  for (size_t i = 0; i < _buttons.size(); ++i) {
    _buttons[i]->Clicked.Add(this,
                             [this, i] { OnClickButton(_mViewModel.Buttons.at(i).Callback); });
  }
  _closeXBtn->Clicked.Add(this, [this] { OnClickButton(_mViewModel.CloseBtn.Callback); });
  // The privacy link leaves the panel open, unlike the other buttons.
  _privacyButton->Clicked.Add(this,
                              [this] { OnClickPrivacyPolicy(_mViewModel.PrivacyPolicy.Callback); });
}

void PopUpPanel::OnFrame() {
  if (Input::KeyDown(Key::Escape)) Hide();
}

void PopUpPanel::Present(ViewModel model) {
  SetMViewModel(std::move(model));
  Show();
}
