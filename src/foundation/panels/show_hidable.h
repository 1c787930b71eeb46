#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/event.h"
#include "engine/scene/game_object.h"

enum class ShowState { ShowAnimation, Show, HideAnimation, Hide };
constexpr auto EnumNames(ShowState) {
  return std::array{"ShowAnimation", "Show", "HideAnimation", "Hide"};
}

/// An object that comes and goes with its animator's "Show" and "Hide" states.
class ShowHidable : public Component {
 public:
  static constexpr int SHOW_HASH = Animator::Hash("Show");
  static constexpr int HIDE_HASH = Animator::Hash("Hide");

  /// Raised when this class switches the object on or off.
  Event<ShowHidable&, bool> ShowStateChanged;

  /// The object's own active flag, which is set during both animations.
  virtual bool Showing() const { return GetGameObject().ActiveSelf(); }
  virtual ShowState CurrentShowState() const { return currentShowState; }

  /// Leaves a pending hide alone: only an animated show keeps that one from completing.
  virtual void Show(bool animate = true, Callback completed = {});
  /// Cancels the oldest pending show or hide, whose completion then never runs.
  virtual void Hide(bool animate = true, Callback completed = {});
  /// Shows or hides with the animation, unless it is there or on its way there already.
  void SetShown(bool shown);

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnShowCompleted() {}
  /// Only after an animated hide.
  virtual void OnHideCompleted() {}

  void SetShowing(bool showing);
  void SetCurrentShowState(ShowState state);

  Ref<Animator> anim;
  /// Objects elsewhere that are switched on and off with this one.
  std::vector<Ref<GameObject>> dependObjects;
  ShowState currentShowState = ShowState::Hide;

 private:
  bool CanAnimate() const;
  void Animate(int state, Callback ended);
  void SetDependantsActive(bool active);
};
