#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "services/sdk_error.h"

/// What the game needs of the AdMob network. It is called on the main thread, but any report or
/// completion may come on a thread of the SDK's own.
namespace Admob {

enum class Format { Interstitial, Rewarded, AppOpen };
enum class AdSize { Banner };
enum class AdPosition { Top };

/// The game says nothing about the player when it asks for an ad.
struct AdRequest {};

struct RequestConfiguration {
  std::vector<std::string> testDeviceIds;
  bool tagForChildDirectedTreatment = false;
};

/// A loaded interstitial, rewarded or app-open ad, good for one show.
class FullScreenAd {
 public:
  struct Reports {
    Callback opened;
    Callback closed;
    std::function<void(SdkError)> failedToShow;
    Callback clicked;
  };

  virtual ~FullScreenAd() = default;

  virtual void Subscribe(Reports reports) = 0;
  virtual bool CanShowAd() const = 0;
  /// Only a rewarded ad calls `rewardEarned`.
  virtual void Show(Callback rewardEarned) = 0;
  /// An ad that is on screen stays there, and goes on reporting until it is closed.
  virtual void Destroy() = 0;
};

/// A banner's place on the screen. It refreshes its content by itself and reports each such load.
class BannerView {
 public:
  struct Reports {
    Callback loaded;
    std::function<void(SdkError)> loadFailed;
    Callback impressionRecorded;
    Callback clicked;
    Callback contentOpened;
    Callback contentClosed;
  };

  virtual ~BannerView() = default;

  virtual void Subscribe(Reports reports) = 0;
  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual float WidthInPixels() const = 0;
  virtual float HeightInPixels() const = 0;
};

class Sdk {
 public:
  using LoadCompletion = std::function<void(std::shared_ptr<FullScreenAd>, SdkError)>;

  virtual ~Sdk() = default;

  virtual void SetPauseOnBackgroundForIOS(bool pause) = 0;
  virtual void SetReportsOnMainThread(bool onMainThread) = 0;
  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual void Initialize(Callback completed) = 0;

  virtual void Load(Format format, const std::string& id, const AdRequest& request,
                    LoadCompletion completed) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& id, AdSize size,
                                                   AdPosition position) = 0;
};

}  // namespace Admob
