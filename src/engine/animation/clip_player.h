#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/property.h"
#include "engine/scene/actions.h"

/// The base of the components that play clips on their object, one at a time.
class ClipPlayer : public Component {
 public:
  /// The animation phase of a frame.
  static void StepAll();

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Throws a `ContentError` unless all that the clip names is there.
  void CheckFit(const Asset<AnimationClip>& clip) { Bind(clip); }

  /// Takes the place of the current clip, whose offsets are taken back if it had not finished.
  void StartClip(const Asset<AnimationClip>& clip, float time = 0);
  void StopClip();
  /// Null when none was started, or it was stopped.
  const AnimationClip* CurrentClip() const { return _playback ? _playback->clip.get() : nullptr; }
  bool IsClipRunning() const { return _playback && !_playback->finished; }
  /// Runs on past the end of the clip, and through the rounds of a loop.
  double Elapsed() const { return _playback ? _playback->elapsed : 0; }
  /// Within the clip's length.
  float TimeInClip() const { return _playback ? _playback->TimeInClip() : 0; }
  void Seek(float time);
  /// Shows the current moment without waiting for the animation phase.
  void ShowPose();
  /// Undoes all that clips have done.
  void ReturnAllToRest();

 private:
  /// A clip, tied to the objects it acts on.
  struct Playback {
    float TimeInClip() const;

    Asset<AnimationClip> clip;
    /// One for each of the clip's tracks, and one for each of its cues.
    std::vector<std::shared_ptr<Property>> properties;
    std::vector<BoundActions> actions;
    double elapsed = 0;
    bool finished = false;
  };

  /// Runs just before the clip moves on.
  virtual void BeforeStep() {}

  std::shared_ptr<Playback> Bind(const Asset<AnimationClip>& clip);
  void Step();
  void CallCues(const std::shared_ptr<Playback>& playback, double from, double to);

  bool _unscaledTime = false;
  /// Shared with the running step, because a hook or an action that it calls may start another
  /// clip.
  std::shared_ptr<Playback> _playback;
  /// By object and name. All clips share them, so that all agree on the values at rest.
  std::map<std::pair<int, std::string>, std::shared_ptr<Property>> _properties;
};
