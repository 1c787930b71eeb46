#pragma once

/// The pages outside the game that it leads to. Coming back from one brings no app-open ad.
namespace Links {

void OpenMoreApps();
void OpenStorePage();
void OpenStoreWebPage();
void OpenPrivacyPolicy();

}  // namespace Links
