#pragma once

#include <memory>
#include <string>

#include "foundation/bases/singleton.h"

/// How one scene load is presented.
struct LoadOptions {
  std::string loadingStr = "Loading";
  /// Whether the load may try once to show an app-open ad.
  bool appOpenAds = false;
  bool interstitialAds = false;
  /// Paces the shown progress; 0 draws a short time at random.
  float minTime = 0;
  /// Whether the panel goes by itself, in place of ending on its continue button.
  bool forceDismiss = false;
};

/// Loads every scene behind the loading panel, with one chance for an app-open ad on the way.
class SceneLoader : public Singleton<SceneLoader> {
 public:
  /// What shows a load to the player.
  class ISceneLoaderListener {
   public:
    virtual ~ISceneLoaderListener() = default;

    Event<> DismissClicked;

    virtual void SetUp(bool withLoadingLoop, const std::string& loadingTxt) = 0;
    /// Never falls within one load, and is 1 before `OnFinished`.
    virtual void UpdateProgress(float progress) = 0;
    virtual void OnFinished(bool dismiss) = 0;
  };

  /// Starts the load and returns. Loads may overlap, and end in the order they were started.
  static void LoadScene(const std::string& name, LoadSceneMode mode, const LoadOptions& options);

  /// The shared loading panel, or null.
  ISceneLoaderListener* Listener();

  bool AllowAppOpenAds() const { return _allowAppOpenAds; }
  void SetAllowAppOpenAds(bool allow) { _allowAppOpenAds = allow; }
  bool AdsAtDismiss() const { return _adsAtDismiss; }
  void SetAdsAtDismiss(bool ads) { _adsAtDismiss = ads; }

 private:
  Routine Load(std::shared_ptr<SceneOperation> operation, float minTime, bool forceDismiss);
  void OfferAppOpenAd();
  void Report(float progress);

  float _minTimeLoader = 1;
  float _elapsedTime = 0;
  Ref<ISceneLoaderListener> _listener;
  bool _adsAtDismiss = false;
  bool _allowAppOpenAds = true;
};
