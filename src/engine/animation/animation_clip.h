#pragma once

#include <string>
#include <vector>

#include "engine/animation/track.h"

/// Keyed changes to an object and those around it, and actions to call on the way.
class AnimationClip : public Resource {
 public:
  static constexpr const char* kKind = "clip";

  /// An action, written as for `BoundActions`, and when to call it.
  struct Cue {
    float time;
    std::string action;
    std::string place;
  };

  void Load(const FieldReader& source) override;

  float Length() const { return _length; }
  bool Loops() const { return _loop; }
  const std::vector<Track>& Tracks() const { return _tracks; }
  /// In order of time.
  const std::vector<Cue>& Cues() const { return _cues; }

 private:
  void ReadTracks(const FieldReader& objects);
  void ReadCues(const FieldReader& events);

  float _length = 0;
  bool _loop = false;
  std::vector<Track> _tracks;
  std::vector<Cue> _cues;
};
