#pragma once

#include <set>

#include "ads/ads_manager.h"
#include "engine/scene/instantiate.h"
#include "services/ads/admob_stand_in.h"
#include "services/ads/iron_source_stand_in.h"
#include "services/services.h"
#include "support/game_test.h"

/// The ads library on the stand-in networks, in an otherwise empty game.
class AdsTest : public GameTest {
 protected:
  using AdsManager = Zentar::Ads::AdsManager;
  static constexpr const char* kAdmob = "ADMOB";
  static constexpr const char* kIronSource = "IRON_SOURCE";

  /// Starts a new run on the same store, up to the manager's `Init`.
  void Start() {
    player.Launch("Empty");
    requests.clear();
    AdmobFailures().load = IronSourceFailures().load = [this](const std::string& id) {
      requests.push_back(id);
      return failing.contains(id);
    };
    Instantiate(Template<>::Named("AdsManager"));
    Ads().Init();
  }

  /// The same, and on until the first loads have ended.
  void StartAndLoad() {
    Start();
    player.Wait(9);
    requests.clear();
  }

  static AdsManager& Ads() { return *AdsManager::Instance(); }
  static AdFailures& AdmobFailures() {
    return dynamic_cast<AdmobStandIn&>(Services::Get<Admob::Sdk>()).failures;
  }
  static AdFailures& IronSourceFailures() {
    return dynamic_cast<IronSourceStandIn&>(Services::Get<IronSource::Sdk>()).failures;
  }
  static bool IsUp(const char* name) {
    const GameObject* object = FindObject(name);
    return object && object->ActiveInHierarchy();
  }

  void FailWaterfall(const std::string& format) {
    for (const char* tier : {"-high", "-mid", "-any"}) failing.insert(format + tier);
  }
  /// Moves the wall clock alone.
  void Skip(std::chrono::seconds time) { host.now.sinceUnixEpoch += time; }
  void LeaveAndReturn() {
    player.SetInBackground(true);
    player.SetInBackground(false);
  }
  void CloseAd() {
    Tap("CloseAd");
    player.Wait(0.5);
  }

  /// Ad-unit identifiers and slot names: those that don't load, and those asked for.
  std::set<std::string> failing;
  std::vector<std::string> requests;
};
