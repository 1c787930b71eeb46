#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene/event.h"

/// What the game needs of the ironSource network, which keeps one slot for each format. All of
/// its reports come on the main thread.
namespace IronSource {

enum class BannerSize { Standard };
enum class BannerPosition { Top = 1 };

/// The slot of the interstitial, or of the rewarded video.
class FullScreenSlot {
 public:
  Event<> Ready;
  Event<> LoadFailed;
  Event<> Opened;
  Event<> ShowFailed;
  Event<> Clicked;
  /// Raised by the rewarded video only.
  Event<> Rewarded;
  Event<> Closed;

  virtual ~FullScreenSlot() = default;

  virtual void Load() = 0;
  virtual bool IsReady() const = 0;
  virtual void Show() = 0;
};

/// The slot of the banner, which appears as soon as it has loaded.
class BannerSlot {
 public:
  Event<> Loaded;
  Event<> LoadFailed;
  Event<> Clicked;
  Event<> ScreenPresented;

  virtual ~BannerSlot() = default;

  virtual void Load(BannerSize size, BannerPosition position) = 0;
  virtual void Display() = 0;
  virtual void Hide() = 0;
  virtual Vec2 Measure(BannerSize size) const = 0;
};

class Sdk {
 public:
  Event<> InitializationCompleted;

  virtual ~Sdk() = default;

  virtual void Init(const std::string& appKey) = 0;
  virtual void SetTrackNetworkState(bool track) = 0;
  virtual void SetManualLoadRewardedVideo(bool manual) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  virtual BannerSlot& Banner() = 0;
  virtual FullScreenSlot& Interstitial() = 0;
  virtual FullScreenSlot& RewardedVideo() = 0;
};

}  // namespace IronSource
