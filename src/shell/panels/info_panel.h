#pragma once

#include "engine/animation/animator.h"

/// A page about the game that its animator's "Show" switch slides in and out.
class InfoPanel : public Component {
 public:
  void ShowInfo() { infoAnimator->SetBool(kShow, true); }
  void HideInfo() { infoAnimator->SetBool(kShow, false); }
  void InfoLinkPrivacy();

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void OnFrame() override;

 private:
  static constexpr int kShow = Animator::Hash("Show");

  Ref<Animator> infoAnimator;
};
