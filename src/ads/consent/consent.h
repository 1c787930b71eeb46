#pragma once

#include "engine/scene/component.h"
#include "services/consent/consent_sdk.h"

/// The start-up step that asks the player for consent where it is required. Every error ends it.
class Consent : public Component {
 public:
  static Ref<Consent> Instance() { return _instance; }

  void InitConsent();
  /// True while the step runs.
  bool CheckConsent() const { return _checkConsent; }
  void SetCheckConsent(bool running) { _checkConsent = running; }

  void ShowPrivacyAccept() { _checkConsent = false; }
  void HandleTheProcessOnError() { _checkConsent = false; }

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  void OnUpdated(const SdkError& error);
  void ShowForm(ConsentForm& form);

  static inline Ref<Consent> _instance;
  bool _checkConsent = false;
};
