#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"

/// Plays its clips by name. A clip that has finished leaves its last pose and reads time 0.
class Animation : public ClipPlayer {
 public:
  /// Under the clip's own name, in place of any other of that name.
  void AddClip(const Asset<AnimationClip>& clip);
  void RemoveClip(const std::string& name);
  /// Null for a name that no clip carries.
  Asset<AnimationClip> GetClip(const std::string& name) const;

  /// Stops any other clip and plays this one from its time. A clip that is playing plays on, and
  /// an inactive object plays nothing. Throws for an unknown name.
  void Play(const std::string& name);
  /// Adds the clip first if need be.
  void Play(const Asset<AnimationClip>& clip);
  void Stop() { StopClip(); }
  void Stop(const std::string& name);
  bool IsPlaying() const { return IsClipRunning(); }
  bool IsPlaying(const std::string& name) const;

  float ClipTime(const std::string& name) const;
  /// For a clip that is not playing, this is where it will start.
  void SetClipTime(const std::string& name, float time);

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnEnable() override;

 private:
  std::vector<Asset<AnimationClip>> _clips;
  /// Whether the first clip starts whenever this is enabled.
  bool _playAutomatically = false;
  std::map<std::string, float> _startTimes;
};
