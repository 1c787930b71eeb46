/*
 * Plays the consent flow on the device alone: an update, then a form to load, then an answer that
 * is saved. `Status` is worked out from the saved answer and the update flag, so it needs no state
 * of its own. Both requests answer after a short delay.
 */
#include "services/consent/consent_stand_in.h"

#include "engine/errors.h"
#include "engine/preferences/preferences.h"
#include "services/consent/placeholder_consent_form.h"
#include "services/stand_in/after_delay.h"

namespace {
constexpr const char* kAnswerKey = "consent_accepted";
// Short, because every start of the game waits for it.
constexpr float kLatency = 0.1f;
}  // namespace

class ConsentStandIn::Form : public ConsentForm {
 public:
  explicit Form(const ConsentStandIn& sdk) : _sdk(sdk) {}

  void Show(std::function<void(SdkError)> dismissed) override {
    if (_sdk.failure == Failure::ShowThrows) throw InvalidOperation("The form has no window");
    // The exchange comes first, so a show that fails here also uses the form up. One that throws
    // above does not.
    if (std::exchange(_spent, true) || _sdk.failure == Failure::Show) {
      return dismissed("The form can't be shown");
    }
    PlaceholderConsentForm::Open([dismissed](bool accepted) {
      // Saved before the callback, so that `Status` already gives `Obtained` there. A refusal is
      // stored as 0, which still counts as an answer.
      Preferences::SetInt(kAnswerKey, accepted);
      dismissed(std::nullopt);
    });
  }

 private:
  const ConsentStandIn& _sdk;
  bool _spent = false;
};

void ConsentStandIn::Update(const ConsentRequest&, std::function<void(SdkError)> completed) {
  AfterDelay(this, kLatency, [this, completed] {
    if (failure == Failure::Update) return completed("The consent information is out of reach");
    _updated = true;
    completed(std::nullopt);
  });
}

ConsentStatus ConsentStandIn::Status() const {
  // An answer from an earlier run counts even before `Update` has completed.
  if (Preferences::HasKey(kAnswerKey)) return ConsentStatus::Obtained;
  return _updated ? ConsentStatus::Required : ConsentStatus::Unknown;
}

void ConsentStandIn::LoadForm(FormCompletion completed) {
  AfterDelay(this, kLatency, [this, completed] {
    if (failure == Failure::LoadForm) return completed(nullptr, "The form did not load");
    completed(std::make_shared<Form>(*this), std::nullopt);
  });
}
