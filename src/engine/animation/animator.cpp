/*
 * Runs a state machine on top of `ClipPlayer`: each step first looks for a due transition, then
 * moves the current clip on. States and parameters are stored by name but asked for by hash.
 * Parameters set by code lie over the designer's initial values until the component is disabled.
 */
#include "engine/animation/animator.h"

#include "engine/assets/fields.h"

namespace {

template <class Map>
const typename Map::value_type* FindByHash(const Map& map, int hash) {
  for (const auto& entry : map) {
    if (Animator::Hash(entry.first) == hash) return &entry;
  }
  return nullptr;
}

template <class Map>
void Require(const Map& map, const std::string& name, const std::string& what) {
  if (!map.contains(name)) throw ContentError("no " + what + " is named \"" + name + "\"");
}

}  // namespace

void Animator::Play(int state) {
  if (state == CurrentState() || !Enabled() || !GetGameObject().ActiveInHierarchy()) return;
  if (const auto* entry = FindByHash(_states, state)) Enter(entry->first);
}

float Animator::NormalizedTime() const {
  if (!CurrentClip()) return 0;
  const float length = CurrentClip()->Length();
  // A clip without length counts as over at once.
  return length > 0 ? static_cast<float>(Elapsed() / length) : 1;
}

bool Animator::GetBool(int parameter) const {
  const auto changed = _changedParameters.find(parameter);
  if (changed != _changedParameters.end()) return changed->second;
  const auto* initial = FindByHash(_parameters, parameter);
  return initial && initial->second;
}

void Animator::Describe(Fields& fields) {
  ClipPlayer::Describe(fields);
  fields.Add("states", _states);
  fields.Add("start", _start);
  fields.Add("parameters", _parameters);
  fields.Add("transitions", _transitions);
  fields.Watch("State", _state);
}

void Animator::Transition::Describe(Fields& fields) {
  fields.Add("from", from);
  fields.Add("to", to);
  fields.Add("when", when);
  fields.Add("is", is);
}

void Animator::Validate() {
  for (const auto& [name, clip] : _states) CheckFit(clip);
  if (!_start.empty()) Require(_states, _start, "state");
  for (const Transition& transition : _transitions) {
    Require(_states, transition.to, "state");
    if (!transition.from.empty()) Require(_states, transition.from, "state");
    if (!transition.when.empty()) Require(_parameters, transition.when, "parameter");
  }
}

void Animator::OnEnable() {
  ClipPlayer::OnEnable();
  // A component enabled just before this one may already have chosen a state.
  if (_state.empty() && !_start.empty()) Enter(_start);
}

void Animator::OnDisable() {
  ClipPlayer::OnDisable();
  _state.clear();
  _changedParameters.clear();
  // `StopClip` takes back only the offsets of an unfinished clip; this also undoes replaced values
  // and what earlier states left behind.
  ReturnAllToRest();
}

void Animator::BeforeStep() {
  for (const Transition& transition : _transitions) {
    // The first due transition in the list wins, and at most one is taken in a step. The clip it
    // starts moves on in that same step.
    if (IsDue(transition)) return Enter(transition.to);
  }
}

bool Animator::IsDue(const Transition& transition) const {
  // Without `from`, any state but the target will do; if the target counted too, it would be
  // entered anew in each step while the condition holds.
  if (transition.from.empty() ? transition.to == _state : transition.from != _state) return false;
  if (!transition.when.empty()) return GetBool(Hash(transition.when)) == transition.is;
  // Waits for the end of the clip. A loop never finishes, so one full round counts: 0.85 s into a
  // 0.8 s loop is about 1.06, which is due.
  return CurrentClip() && (CurrentClip()->Loops() ? NormalizedTime() >= 1 : !IsClipRunning());
}

void Animator::Enter(const std::string& state) {
  _state = state;
  StartClip(_states.at(state));
  ShowPose();
}
