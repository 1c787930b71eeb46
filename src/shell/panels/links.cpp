/*
 * Every link goes through one helper, which tells the ads manager of the visit before it opens the
 * address.
 */
#include "shell/panels/links.h"

#include "ads/ads_manager.h"
#include "engine/application.h"

namespace {

void Visit(const std::string& address) {
  // Set before the link opens, so that the flag is already up when the player comes back.
  Zentar::Ads::AdsManager::SetVisitingMyLinks(true);
  Application::OpenLink(address);
}

}  // namespace

void Links::OpenMoreApps() { Visit("market://search?q=pub:Talven"); }

void Links::OpenStorePage() { Visit("market://details?id=" + Application::Identifier()); }

void Links::OpenStoreWebPage() {
  Visit("https://store.example/apps/details?id=" + Application::Identifier());
}

void Links::OpenPrivacyPolicy() { Visit("https://talven.example/privacy"); }
