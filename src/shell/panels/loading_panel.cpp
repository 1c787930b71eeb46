/*
 * Moves the panel from waiting, with or without the loop, to finished, where it goes at once or
 * offers its button.
 */
#include "shell/panels/loading_panel.h"

#include "engine/assets/fields.h"

// The contents are set before the panel is activated, so the button of an earlier load doesn't
// appear.
void LoadingPanel::SetUp(bool withLoadingLoop, const std::string&) {
  ShowLoop(withLoadingLoop);
  ShowContinue(false);
  GetGameObject().SetActive(true);
}

// With `dismiss` false the panel stays active until the tap; with true it goes and DismissClicked
// is not raised.
void LoadingPanel::OnFinished(bool dismiss) {
  ShowLoop(false);
  ShowContinue(!dismiss);
  if (dismiss) GetGameObject().SetActive(false);
}

void LoadingPanel::OnBtnContinueClick() {
  ShowContinue(false);
  GetGameObject().SetActive(false);
  DismissClicked.Raise();
}

void LoadingPanel::Describe(Fields& fields) {
  Panel::Describe(fields);
  fields.Add("_loadingLoopImg", _loadingLoopImg);
  fields.Add("_loadingText", _loadingText);
  fields.Add("_continueBtn", _continueBtn);
  fields.Add("_iconWithTextGM", _iconWithTextGM);
}

void LoadingPanel::DescribeActions(Actions& actions) {
  Panel::DescribeActions(actions);
  actions.Add("OnBtnContinueClick", [this] { OnBtnContinueClick(); });
}

void LoadingPanel::ShowLoop(bool shown) {
  _loadingLoopImg->SetActive(shown);
  _loadingText->SetActive(shown);
}

void LoadingPanel::ShowContinue(bool shown) {
  _continueBtn->SetActive(shown);
  _iconWithTextGM->SetActive(shown);
}
