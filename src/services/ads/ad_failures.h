#pragma once

#include <functional>
#include <string>

#include "engine/scene/event.h"

/// What a test wants to go wrong in a stand-in network. In the game nothing does.
struct AdFailures {
  /// Asked once for each load, with its ad-unit identifier or the name of its slot.
  std::function<bool(const std::string&)> load = [](const std::string&) { return false; };
  bool show = false;
  /// What a rewarded ad reports after its reward, as a network may: nothing more, the reward again,
  /// or a failure to show.
  enum class AfterReward { Nothing, Reward, Failure };
  AfterReward afterReward = AfterReward::Nothing;

  /// The report of a reward, followed by the one that `afterReward` asks for now.
  Callback AfterRewarding(Callback reward, Callback failure) const {
    return [reward, failure, after = afterReward] {
      reward();
      if (after == AfterReward::Reward) reward();
      if (after == AfterReward::Failure) failure();
    };
  }
};
