/*
 * Reads a clip from its fields: tracks by object path and property, cues as a time and an action,
 * and the settings. The length is the greatest of the written one, the ends of the tracks and the
 * times of the cues, whatever order the fields come in.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/assets/field_reader.h"

void AnimationClip::Load(const FieldReader& source) {
  // Clips are played by name, so one written in place needs a name of its own too.
  if (Name().empty()) SetName(source.Place());
  for (const std::string& key : source.Keys()) {
    const FieldReader value = source.Member(key);
    if (key == "tracks") {
      ReadTracks(value);
    } else if (key == "events") {
      ReadCues(value);
    } else if (key == "length") {
      // A written length can only extend the clip: with a last key at 1.5, writing 2 gives 2, but
      // writing 1 gives 1.5.
      _length = std::max(_length, value.AsFloat());
    } else if (key == "loop") {
      _loop = value.AsBool();
    } else if (key == "name") {
      SetName(value.AsString());
    } else {
      source.RejectUnknown(key);
    }
  }
  // Checked once all fields are in, since `ClipPlayer` divides by the length of a loop.
  if (_loop && _length <= 0) source.Fail("a loop needs a length");
}

void AnimationClip::ReadTracks(const FieldReader& objects) {
  for (const std::string& path : objects.Keys()) {
    const FieldReader properties = objects.Member(path);
    for (const std::string& property : properties.Keys()) {
      const Track& track = _tracks.emplace_back(path, property, properties.Member(property));
      _length = std::max(_length, track.EndTime());
    }
  }
}

void AnimationClip::ReadCues(const FieldReader& events) {
  for (size_t i = 0; i < events.Size(); ++i) {
    const FieldReader event = events.At(i);
    const float time = event.At(0).AsFloat();
    // Equal times pass and keep their order; the first may not be negative.
    if (time < (i == 0 ? 0 : _cues.back().time)) event.Fail("the events must be in order of time");
    _cues.push_back({time, event.At(1).AsString(), event.Place()});
    _length = std::max(_length, time);
  }
}
