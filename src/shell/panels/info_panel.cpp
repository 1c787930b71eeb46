/*
 * Connects the page's named actions to its methods and lets Escape close it.
 */
#include "shell/panels/info_panel.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "shell/panels/links.h"

void InfoPanel::InfoLinkPrivacy() { Links::OpenPrivacyPolicy(); }

void InfoPanel::Describe(Fields& fields) { fields.Add("infoAnimator", infoAnimator); }

void InfoPanel::DescribeActions(Actions& actions) {
  actions.Add("ShowInfo", [this] { ShowInfo(); });
  actions.Add("HideInfo", [this] { HideInfo(); });
  actions.Add("InfoLinkPrivacy", [this] { InfoLinkPrivacy(); });
}

void InfoPanel::OnFrame() {
  // The animator's switch is the only record of whether the page is open, so Escape does nothing
  // while it is off.
  if (Input::KeyDown(Key::Escape) && infoAnimator->GetBool(kShow)) HideInfo();
}
