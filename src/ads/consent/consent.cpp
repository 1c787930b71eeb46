/*
 * Asks the consent SDK for the player's status and shows its form when one is required.
 * `InitConsent` requests the update, `OnUpdated` decides whether to load a form, and `ShowForm`
 * displays it. `_checkConsent` is raised at the start, and the check ends when no form is needed
 * or the form is done.
 */
#include "ads/consent/consent.h"

#include "ads/constants.h"
#include "ads/model/poster.h"
#include "engine/assets/fields.h"
#include "services/services.h"

void Consent::InitConsent() {
  _checkConsent = true;
  const ConsentRequest request{
      .tagForUnderAgeOfConsent = false,
      .debugSettings = ConsentDebugSettings{DebugGeography::EEA, Constants::TEST_DEVICE_IDS}};
  Services::Get<ConsentSdk>().Update(
      request, [this, post = Zentar::Ads::Poster(this)](const SdkError& error) {
        post([this, error] { OnUpdated(error); });
      });
}

void Consent::OnUpdated(const SdkError& error) {
  ConsentSdk& sdk = Services::Get<ConsentSdk>();
  if (error) return HandleTheProcessOnError();
  if (!sdk.IsFormAvailable() || sdk.Status() != ConsentStatus::Required) {
    return SetCheckConsent(false);
  }
  // The form may arrive after this component is destroyed, so the callback holds a `Ref` and tests
  // it, where a plain `this` could dangle.
  sdk.LoadForm([self = Ref<Consent>(this)](const auto& form, const SdkError& loadError) {
    if (!self) return;
    if (loadError || !form) return self->HandleTheProcessOnError();
    self->ShowForm(*form);
  });
}

// An error given to the callback ends the check just as a closed form does; an exception from
// `Show` itself takes the error path.
void Consent::ShowForm(ConsentForm& form) {
  try {
    form.Show([self = Ref<Consent>(this)](const SdkError&) {
      if (self) self->SetCheckConsent(false);
    });
  } catch (const std::exception&) {
    HandleTheProcessOnError();
  }
}

void Consent::Describe(Fields& fields) { fields.Watch("CheckConsent", _checkConsent); }

void Consent::OnCreate() {
  _instance = this;
  GetGameObject().KeepAcrossLoads();
}
