#pragma once

#include <memory>

#include "engine/ui/button.h"
#include "services/consent/consent_sdk.h"

/// Runs the settings button with which a player who has answered the consent form opens it again.
class ConsentSettings : public Component {
 public:
  void ShowConsentForm();

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void OnEnable() override;
  void OnFirstFrame() override;

 private:
  void OnUpdated();
  void LoadForm();

  Ref<Button> _consentSetttingsBtn;
  std::shared_ptr<ConsentForm> _consentForm;
};
