#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/scene/event.h"
#include "engine/ui/text.h"

/// The full-screen ad that the stand-in networks draw. It keeps all input from the game until the
/// player closes it.
class PlaceholderAd : public Component {
 public:
  struct Handlers {
    Callback clicked;
    /// An ad that has this counts down to its reward.
    Callback rewarded;
    Callback closed;
  };

  /// Fails, with false, while another ad is on screen.
  static bool Open(Handlers handlers);

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;

 private:
  Routine CountDown();
  void Close();

  static inline Ref<PlaceholderAd> _onScreen;

  /// Shown in turn: for an ad without a reward, before the reward and after it.
  Ref<GameObject> _plainFooter;
  Ref<GameObject> _countdownFooter;
  Ref<GameObject> _rewardFooter;
  Ref<Text> _secondsLeft;
  float _rewardTime = 5;

  Handlers _handlers;
  std::optional<InputBlock> _inputBlock;
};
