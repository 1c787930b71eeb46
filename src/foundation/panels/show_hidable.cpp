/*
 * Drives an object through `ShowState`, with `SetCurrentShowState` also switching the object on or
 * off. An animated change plays a state and leaves a `LateCall` on the object to finish the job;
 * any other change completes within the call.
 */
#include "foundation/panels/show_hidable.h"

#include "engine/assets/fields.h"
#include "foundation/routines/late_call.h"

namespace {
/// The normalised time at which an animation counts as over.
constexpr float kAnimationEnd = 0.99f;
}  // namespace

void ShowHidable::Show(bool animate, Callback completed) {
  // Comes before `CanAnimate`, which needs the object switched on.
  SetCurrentShowState(ShowState::ShowAnimation);
  const auto finish = [this, completed] {
    SetCurrentShowState(ShowState::Show);
    OnShowCompleted();
    Invoke(completed);
  };
  if (animate && CanAnimate()) {
    Animate(SHOW_HASH, finish);
  } else {
    finish();
  }
}

void ShowHidable::Hide(bool animate, Callback completed) {
  SetCurrentShowState(ShowState::HideAnimation);
  Destroy(GetComponent<LateCall>());
  // An object that is already off also ends up here, so `completed` still runs.
  if (!animate || !CanAnimate()) {
    SetCurrentShowState(ShowState::Hide);
    return Invoke(completed);
  }
  Animate(HIDE_HASH, [this, completed] {
    // Another hide may have finished first; the hook and callback are then skipped.
    if (currentShowState == ShowState::Hide) return;
    SetCurrentShowState(ShowState::Hide);
    OnHideCompleted();
    Invoke(completed);
  });
}

void ShowHidable::SetShown(bool shown) {
  // An object still playing its hide animation counts as hidden, so `SetShown(true)` brings it
  // back.
  if (shown == (Showing() && currentShowState != ShowState::HideAnimation)) return;
  shown ? Show() : Hide();
}

void ShowHidable::Describe(Fields& fields) {
  fields.Add("anim", anim);
  fields.Add("dependObjects", dependObjects);
  fields.Watch("CurrentShowState", currentShowState);
}

void ShowHidable::DescribeActions(Actions& actions) {
  actions.Add("Show", [this] { Show(); });
  actions.Add("Hide", [this] { Hide(); });
}

void ShowHidable::OnCreate() { currentShowState = Showing() ? ShowState::Show : ShowState::Hide; }

void ShowHidable::OnEnable() { SetDependantsActive(true); }

void ShowHidable::OnDisable() {
  SetDependantsActive(false);
  if (GetGameObject().ActiveInHierarchy()) return;
  // These waits have died; left here, a later `Hide` would cancel one in place of a live one.
  for (LateCall* wait : GetGameObject().GetComponents<LateCall>()) Destroy(wait);
}

void ShowHidable::SetShowing(bool showing) {
  if (GetGameObject().ActiveSelf() == showing) return;
  GetGameObject().SetActive(showing);
  ShowStateChanged.Raise(*this, showing);
}

void ShowHidable::SetCurrentShowState(ShowState state) {
  if (state == currentShowState) return;
  // A hide animation leaves the flag alone. `ShowStateChanged` is raised before the field below is
  // updated, so listeners still read the old state.
  if (state != ShowState::HideAnimation) SetShowing(state != ShowState::Hide);
  currentShowState = state;
}

// Nothing plays on an inactive object, so a wait for its animation would never end.
bool ShowHidable::CanAnimate() const { return anim && GetGameObject().ActiveInHierarchy(); }

void ShowHidable::Animate(int state, Callback ended) {
  anim->Play(state);
  const auto hasEnded = [this, state] {
    // The state is compared too, as the time of another state says nothing about this one.
    return anim->CurrentState() == state && anim->NormalizedTime() >= kAnimationEnd;
  };
  // Placed on this object so that `Hide` and `OnDisable` can find it.
  LateCall::Create(&GetGameObject())->Call(hasEnded, std::move(ended));
}

void ShowHidable::SetDependantsActive(bool active) {
  for (GameObject* dependant : dependObjects) {
    if (dependant) dependant->SetActive(active);
  }
}
