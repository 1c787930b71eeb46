/*
 * Shows the consent form and passes the player's choice to the callback given to `Open`. Both
 * actions end in `Answer`, which takes the form away and then reports.
 */
#include "services/consent/placeholder_consent_form.h"

#include "engine/scene/actions.h"
#include "engine/scene/instantiate.h"

void PlaceholderConsentForm::Open(std::function<void(bool)> answered) {
  const auto form = Instantiate(Template<PlaceholderConsentForm>::Named("ConsentForm"));
  form->GetGameObject().KeepAcrossLoads();
  // The block is a member, so it lasts as long as the form does and needs no release in `Answer`.
  form->_inputBlock.emplace();
  form->_answered = std::move(answered);
}

void PlaceholderConsentForm::DescribeActions(Actions& actions) {
  actions.Add("Accept", [this] { Answer(true); });
  actions.Add("Refuse", [this] { Answer(false); });
}

void PlaceholderConsentForm::Answer(bool accepted) {
  Destroy(&GetGameObject());
  _answered(accepted);
}
