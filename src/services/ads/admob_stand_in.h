#pragma once

#include <optional>

#include "services/ads/ad_failures.h"
#include "services/ads/admob_sdk.h"
#include "services/stand_in/report_thread.h"

/// Serves placeholder ads in AdMob's place. Its state lives on the main thread; where the host has
/// threads, only its reports come from one of its own.
class AdmobStandIn : public Admob::Sdk, public Tracked {
 public:
  AdFailures failures;

  void SetPauseOnBackgroundForIOS(bool) override {}
  void SetReportsOnMainThread(bool onMainThread) override;
  void SetRequestConfiguration(const Admob::RequestConfiguration&) override {}
  void Initialize(Callback completed) override;

  void Load(Admob::Format format, const std::string& id, const Admob::AdRequest& request,
            LoadCompletion completed) override;
  std::shared_ptr<Admob::BannerView> CreateBanner(const std::string& id, Admob::AdSize size,
                                                  Admob::AdPosition position) override;

 private:
  class Ad;
  class Banner;

  void Report(Callback report);

  std::optional<ReportThread> _thread;
};
