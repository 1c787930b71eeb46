#pragma once

#include "engine/scene/ref.h"
#include "services/consent/consent_sdk.h"

/// Asks every player once, on a placeholder form, and keeps the answer in the preferences.
class ConsentStandIn : public ConsentSdk, public Tracked {
 public:
  /// What a test wants to go wrong. In the game nothing does.
  enum class Failure { None, Update, NoFormAvailable, LoadForm, Show, ShowThrows };
  Failure failure = Failure::None;

  void Update(const ConsentRequest& request, std::function<void(SdkError)> completed) override;
  ConsentStatus Status() const override;
  bool IsFormAvailable() const override { return _updated && failure != Failure::NoFormAvailable; }
  void LoadForm(FormCompletion completed) override;

 private:
  class Form;

  bool _updated = false;
};
