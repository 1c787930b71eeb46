#include "services/ads/admob_stand_in.h"

#include "engine/host.h"
#include "services/ads/placeholder_ad.h"
#include "services/ads/placeholder_banner.h"
#include "services/stand_in/after_delay.h"

namespace {
constexpr float kBannerRefreshTime = 60;
constexpr const char* kNoFill = "No ad to serve";
constexpr const char* kNotShown = "The ad can't be shown";
}  // namespace

class AdmobStandIn::Ad : public Admob::FullScreenAd {
 public:
  explicit Ad(AdmobStandIn& sdk) : _sdk(sdk) {}

  void Subscribe(Reports reports) override { _reports = std::move(reports); }
  bool CanShowAd() const override { return !_spent; }
  void Destroy() override { _spent = true; }

  void Show(Callback rewardEarned) override {
    // The ad is spent by the attempt itself, so even a show that fails can't be repeated. A spent
    // ad never opens the placeholder and reports a failure instead.
    const bool usable = !std::exchange(_spent, true) && !_sdk.failures.show;
    if (usable && PlaceholderAd::Open({.clicked = Relay(_reports.clicked),
                                       .rewarded = Relay(Rewarded(rewardEarned)),
                                       .closed = Relay(_reports.closed)})) {
      _sdk.Report(_reports.opened);
    } else {
      _sdk.Report([failed = _reports.failedToShow] { Invoke(failed, kNotShown); });
    }
  }

 private:
  // A test may have the network report again after the reward.
  Callback Rewarded(Callback rewardEarned) const {
    if (!rewardEarned) return nullptr;
    // The reward and whatever follows it form a single report, so they run back to back on the
    // same thread.
    return _sdk.failures.AfterRewarding(
        rewardEarned, [failed = _reports.failedToShow] { Invoke(failed, kNotShown); });
  }

  // The screen may outlive this ad, so it gets its own copies of the reports.
  Callback Relay(const Callback& report) const {
    // A missing callback stays null instead of being wrapped in one that could be called.
    if (!report) return nullptr;
    return [&sdk = _sdk, report] { sdk.Report(report); };
  }

  AdmobStandIn& _sdk;
  Reports _reports;
  bool _spent = false;
};

class AdmobStandIn::Banner : public Admob::BannerView, public Tracked {
 public:
  Banner(AdmobStandIn& sdk, std::string id) : _sdk(sdk), _id(std::move(id)) {
    _view->Clicked().Add(this, &Banner::OnClicked);
  }

  void Subscribe(Reports reports) override { _reports = std::move(reports); }
  void Load(const Admob::AdRequest&) override { LoadAfter(kStandInLatency); }
  void Hide() override { _view->SetVisible(false); }
  float WidthInPixels() const override { return _view->SizeInPixels().x; }
  float HeightInPixels() const override { return _view->SizeInPixels().y; }

  void Show() override {
    _view->SetVisible(true);
    _sdk.Report(_reports.impressionRecorded);
  }

  void Destroy() override {
    // The `::` is needed because this method hides the global function of the same name.
    if (_view) ::Destroy(&_view->GetGameObject());
  }

 private:
  void LoadAfter(float seconds) {
    // The wait can outlast the banner, so the callback holds a `Ref` and checks it before use.
    AfterDelay(_view, seconds, [self = Ref<Banner>(this)] {
      if (self) self->FinishLoad();
    });
  }

  void FinishLoad() {
    if (_sdk.failures.load(_id)) {
      _sdk.Report([failed = _reports.loadFailed] { Invoke(failed, kNoFill); });
    } else {
      _sdk.Report(_reports.loaded);
    }
    // A failed load is followed by another try too, so the banner keeps reporting at each refresh.
    LoadAfter(kBannerRefreshTime);
  }

  // A placeholder has no page to open, so the visit is over at once.
  void OnClicked() {
    _sdk.Report(_reports.clicked);
    _sdk.Report(_reports.contentOpened);
    _sdk.Report(_reports.contentClosed);
  }

  AdmobStandIn& _sdk;
  std::string _id;
  Reports _reports;
  Ref<PlaceholderBanner> _view = PlaceholderBanner::Create();
};

void AdmobStandIn::SetReportsOnMainThread(bool onMainThread) {
  // Any earlier thread is dropped first. Without a new one, reports run inside the call that makes
  // them, so `opened` may arrive before `Show` returns.
  _thread.reset();
  if (!onMainThread && Host::Current().HasThreads()) _thread.emplace();
}

void AdmobStandIn::Initialize(Callback completed) {
  AfterDelay(this, kStandInLatency, [this, completed] { Report(completed); });
}

void AdmobStandIn::Load(Admob::Format, const std::string& id, const Admob::AdRequest&,
                        LoadCompletion completed) {
  // The identifier is copied, since the caller's string may be gone when the delay ends. The
  // completion gets either an ad or an error, never both.
  AfterDelay(this, kStandInLatency, [this, id, completed] {
    if (failures.load(id)) return Report([completed] { completed(nullptr, kNoFill); });
    Report([completed, ad = std::make_shared<Ad>(*this)] { completed(ad, std::nullopt); });
  });
}

std::shared_ptr<Admob::BannerView> AdmobStandIn::CreateBanner(const std::string& id, Admob::AdSize,
                                                              Admob::AdPosition) {
  return std::make_shared<Banner>(*this, id);
}

void AdmobStandIn::Report(Callback report) {
  if (_thread) return _thread->Post(std::move(report));
  Invoke(report);
}
