#pragma once

#include "engine/animation/animation.h"
#include "engine/assets/fields.h"
#include "engine/random.h"

/// Starts a clip of its object at a random time, so that copies don't animate in step.
class RandomAnimTime : public Component {
 protected:
  void Describe(Fields& fields) override { fields.Add("_animName", _animName); }
  void OnFirstFrame() override {
    const Ref<Animation> animation = GetComponent<Animation>();
    animation->SetClipTime(_animName, Random::Range(kEarliest, kLatest));
  }

 private:
  static constexpr float kEarliest = 0.1f;
  static constexpr float kLatest = 0.6f;

  std::string _animName;
};
