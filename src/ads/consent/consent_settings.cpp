/*
 * Offers the consent form again to a player whose status is already Obtained. The first frame asks
 * the SDK for an update, an answer without error leads to `LoadForm`, and each show that ends well
 * loads the next form. Each callback holds a `Ref` to this component and does nothing once it has
 * gone.
 */
#include "ads/consent/consent_settings.h"

#include "engine/assets/fields.h"
#include "services/services.h"

namespace {
bool IsObtained() { return Services::Get<ConsentSdk>().Status() == ConsentStatus::Obtained; }
}  // namespace

void ConsentSettings::ShowConsentForm() {
  // A form is good for one show, so a tap before the next has loaded does nothing.
  const auto form = std::exchange(_consentForm, nullptr);
  if (!form) return;
  form->Show([self = Ref<ConsentSettings>(this)](const SdkError& error) {
    if (!self) return;
    // After a failed show no further form is loaded, so the button goes off with it.
    if (error) return self->_consentSetttingsBtn->SetInteractable(false);
    self->LoadForm();
  });
}

void ConsentSettings::Describe(Fields& fields) {
  fields.Add("_consentSetttingsBtn", _consentSetttingsBtn);
}

void ConsentSettings::DescribeActions(Actions& actions) {
  actions.Add("ShowConsentForm", [this] { ShowConsentForm(); });
}

void ConsentSettings::OnEnable() { _consentSetttingsBtn->GetGameObject().SetActive(IsObtained()); }

void ConsentSettings::OnFirstFrame() {
  if (!IsObtained()) return;
  Services::Get<ConsentSdk>().Update({},
                                     [self = Ref<ConsentSettings>(this)](const SdkError& error) {
                                       if (self && !error) self->OnUpdated();
                                     });
}

void ConsentSettings::OnUpdated() {
  if (IsObtained()) return LoadForm();
  _consentSetttingsBtn->SetInteractable(false);
}

void ConsentSettings::LoadForm() {
  Services::Get<ConsentSdk>().LoadForm(
      [self = Ref<ConsentSettings>(this)](std::shared_ptr<ConsentForm> form, const SdkError&) {
        if (!self) return;
        // The error is ignored because the form alone decides: null turns the button off, a form
        // turns it on.
        self->_consentSetttingsBtn->SetInteractable(form != nullptr);
        self->_consentForm = std::move(form);
      });
}
