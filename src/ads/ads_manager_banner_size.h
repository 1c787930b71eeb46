#pragma once

#include "ads/model/ad.h"
#include "engine/ui/canvas.h"
#include "foundation/bases/singleton.h"

/// Keeps a panel of the banner's size under the banner, to mark the room that it takes.
class AdsManagerBannerSize : public Singleton<AdsManagerBannerSize> {
 public:
  void HideBannerSpace() { _bannerPanel->GetGameObject().SetActive(false); }
  /// How far down from the top of the screen the banner reaches, in canvas units; 0 without one.
  float BannerBottom() const;

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override { StartRoutine(FitFirstLoadedBanner()); }

 private:
  Routine FitFirstLoadedBanner();
  void Fit(Zentar::Ads::BannerAd* ad);

  Ref<RectTransform> _bannerPanel;
  Ref<Canvas> _canvas;
};
