#include "ads/consent/consent.h"

#include "ads/ads_test.h"
#include "engine/ui/button.h"
#include "services/consent/consent_stand_in.h"

namespace {

class ConsentStep : public AdsTest {
 protected:
  using Failure = ConsentStandIn::Failure;

  static void Fail(Failure failure) {
    dynamic_cast<ConsentStandIn&>(Services::Get<ConsentSdk>()).failure = failure;
  }

  void StartUp(Failure failure = Failure::None) {
    player.Launch("Empty");
    // Set between the launch and InitConsent, so the step meets the failure from its first
    // request.
    Fail(failure);
    Instantiate(Template<>::Named("Consent"));
    Consent::Instance()->InitConsent();
    EXPECT_TRUE(IsRunning());
    player.Wait(1);
  }

  Button& OpenSettings() {
    GameObject& settings =
        Spawn(R"({"extends": "Screen", "children": {"row": {"extends": "ConsentSettings"}}})");
    player.Wait(1);
    // Inactive objects are included because the button may be hidden, as it is after an error on a
    // first run.
    return *settings.GetComponentInChildren<Button>(Inactive::Include);
  }

  static bool IsRunning() { return Consent::Instance()->CheckConsent(); }
};

}  // namespace

TEST_F(ConsentStep, EveryErrorEndsItWithoutAForm) {
  for (const Failure failure : {Failure::Update, Failure::NoFormAvailable, Failure::LoadForm,
                                Failure::Show, Failure::ShowThrows}) {
    SCOPED_TRACE(static_cast<int>(failure));
    StartUp(failure);
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(IsUp("AcceptConsent"));
    EXPECT_FALSE(OpenSettings().GetGameObject().ActiveSelf());
  }
}

TEST_F(ConsentStep, AsksOnceAndAgainFromTheSettings) {
  StartUp();
  // Without an answer the step goes on waiting.
  EXPECT_TRUE(IsRunning());
  Tap("RefuseConsent");
  EXPECT_FALSE(IsRunning());

  // The refusal was stored, so the second run ends without asking.
  StartUp();
  EXPECT_FALSE(IsRunning());
  const Button& button = OpenSettings();
  for (const char* answer : {"AcceptConsent", "RefuseConsent"}) {
    Tap("ConsentSettingsButton");
    player.Wait(0.5);
    Tap(answer);
    player.Wait(0.5);
  }
  EXPECT_TRUE(button.Interactable());
}

TEST_F(ConsentStep, AFormThatFailsDimsTheSettingsButton) {
  StartUp();
  Tap("AcceptConsent");
  for (const Failure failure : {Failure::Update, Failure::LoadForm, Failure::Show}) {
    StartUp(failure);
    const Button& button = OpenSettings();
    Tap("ConsentSettingsButton");
    EXPECT_FALSE(IsUp("AcceptConsent"));
    // With an answer already stored, a failed update leaves the button usable, while a form that
    // can't be loaded or shown dims it.
    EXPECT_EQ(button.Interactable(), failure == Failure::Update);
  }
}
