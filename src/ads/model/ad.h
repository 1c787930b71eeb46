#pragma once

#include <chrono>
#include <functional>

#include "engine/scene/event.h"
#include "foundation/utilities/date_time.h"

namespace Zentar::Ads {

/// One ad unit of one network. Nothing retries a failed load but a later `LoadIfCan`.
class Ad : public Tracked {
 public:
  DateTime NextLoadableTime() const { return _nextLoadableTime; }
  bool IsLoading() const { return _isLoading; }
  /// Whether a loaded ad can be shown now.
  virtual bool IsReady() const = 0;

  /// Starts a load, unless the ad is ready, is loading or is backing off from a failure.
  void LoadIfCan();

 protected:
  /// Begins one load, which ends in `LoadSucceeded` or `LoadFailed`.
  virtual void StartLoad() = 0;
  void LoadSucceeded() { _isLoading = false; }
  void LoadFailed(std::chrono::seconds backOff);

 private:
  DateTime _nextLoadableTime;
  bool _isLoading = false;
};

/// A strip that the network draws above the game.
class BannerAd : public Ad {
 public:
  Event<BannerAd*> Clicked;
  /// Raised each time the banner has new content.
  Event<BannerAd*> Loaded;

  bool IsReady() const override { return IsLoaded(); }
  /// Whether the banner should be on screen, loaded or not.
  bool Showing() const { return _showing; }
  void SetShowing(bool showing);

  virtual bool IsLoaded() const = 0;
  virtual float Width() const = 0;
  virtual float Height() const = 0;

 protected:
  /// Shows or hides the loaded banner, as `Showing` says.
  virtual void ApplyShowing() = 0;

 private:
  bool _showing = false;
};

/// An ad that covers the game.
class IFullScreenAd {
 public:
  virtual ~IFullScreenAd() = default;

  virtual bool Showing() const = 0;
  /// As `IsReady`, but an ad that answers false may also start its load.
  virtual bool CanShow() = 0;
};

/// A full-screen ad for a break in the play.
class InterstitialAd : public Ad, public IFullScreenAd {
 public:
  Event<InterstitialAd*> Clicked;

  virtual void Show() = 0;
};

/// Gets true for an earned reward and false for a failed show; an ad closed early calls nothing.
using RewardCallback = std::function<void(bool)>;

/// A full-screen ad that the player chooses to watch, for a reward.
class RewardedAd : public Ad, public IFullScreenAd {
 public:
  Event<RewardedAd*> Clicked;

  virtual void Show(RewardCallback completed) = 0;

 protected:
  /// Makes `completed` the callback of the current show, in place of any earlier one.
  void AwaitResult(RewardCallback completed) { _callback = std::move(completed); }
  /// Only the first result of a show reaches its callback.
  void ReportResult(bool rewarded) { Invoke(std::exchange(_callback, nullptr), rewarded); }

 private:
  RewardCallback _callback;
};

/// A full-screen ad for the start of the game and for each return to it.
class AppOpenAd : public Ad, public IFullScreenAd {
 public:
  Event<AppOpenAd*> Clicked;
  Event<AppOpenAd*, bool> ShowStateChanged;

  /// When the last load ended, successful or not.
  virtual DateTime LoadedTime() const = 0;
  /// Whether the content is young enough to show.
  bool IsFresh() const;
  virtual void Show() = 0;
};

}  // namespace Zentar::Ads
