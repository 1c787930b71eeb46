#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"

/// A state machine whose states are clips. Disabling it undoes what they did and forgets its state
/// and parameters.
class Animator : public ClipPlayer {
 public:
  /// The number by which code names a state or a parameter.
  static constexpr int Hash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    return static_cast<int>(hash);
  }

  /// Enters the state and shows its first pose. Does nothing for the current state, for an unknown
  /// one, or on an inactive object.
  void Play(int state);
  /// The hash of the current state's name, or of "" while there is none.
  int CurrentState() const { return Hash(_state); }
  /// The time in the state, in lengths of its clip; it runs on past 1.
  float NormalizedTime() const;

  bool GetBool(int parameter) const;
  /// A transition that this allows is taken in the frame's animation phase.
  void SetBool(int parameter, bool value) { _changedParameters[parameter] = value; }

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Taken once the parameter `when` has the value `is` or, without one, once `from` has ended.
  struct Transition {
    void Describe(Fields& fields);

    /// Any other state when empty.
    std::string from;
    std::string to;
    std::string when;
    bool is = true;
  };

  void BeforeStep() override;
  bool IsDue(const Transition& transition) const;
  void Enter(const std::string& state);

  std::map<std::string, Asset<AnimationClip>> _states;
  std::string _start;
  std::map<std::string, bool> _parameters;
  std::vector<Transition> _transitions;

  std::string _state;
  std::map<int, bool> _changedParameters;
};
