/*
 * Keeps a list of clips, finds them by name and plays one at a time through `ClipPlayer`, which
 * owns the clock and the pose. `_startTimes` holds the moments set for clips that are not playing;
 * starting a clip resets its entry, and stopping it by name drops it.
 */
#include "engine/animation/animation.h"

#include "engine/assets/fields.h"

void Animation::AddClip(const Asset<AnimationClip>& clip) {
  if (!clip) throw InvalidOperation("There is no clip to add");
  // The same clip again changes nothing and plays on; another of that name is stopped and loses
  // its start time.
  if (GetClip(clip->Name()) == clip) return;
  RemoveClip(clip->Name());
  _clips.push_back(clip);
}

void Animation::RemoveClip(const std::string& name) {
  Stop(name);
  std::erase(_clips, GetClip(name));
}

Asset<AnimationClip> Animation::GetClip(const std::string& name) const {
  for (const Asset<AnimationClip>& clip : _clips) {
    if (clip->Name() == name) return clip;
  }
  return nullptr;
}

void Animation::Play(const std::string& name) {
  const Asset<AnimationClip> clip = GetClip(name);
  if (!clip) throw InvalidOperation("There is no clip named \"" + name + "\"");
  if (IsPlaying(name) || !Enabled() || !GetGameObject().ActiveInHierarchy()) return;
  // The start time serves once: after `SetClipTime(name, 0.4)` the first `Play` begins at 0.4 and
  // the next at 0. The return above keeps it for an object that is not active yet.
  StartClip(clip, std::exchange(_startTimes[name], 0));
}

void Animation::Play(const Asset<AnimationClip>& clip) {
  AddClip(clip);
  Play(clip->Name());
}

void Animation::Stop(const std::string& name) {
  if (IsPlaying(name)) StopClip();
  _startTimes.erase(name);
}

bool Animation::IsPlaying(const std::string& name) const {
  return IsPlaying() && CurrentClip()->Name() == name;
}

float Animation::ClipTime(const std::string& name) const {
  if (IsPlaying(name)) return TimeInClip();
  const auto start = _startTimes.find(name);
  return start == _startTimes.end() ? 0 : start->second;
}

void Animation::SetClipTime(const std::string& name, float time) {
  if (IsPlaying(name)) return Seek(time);
  _startTimes[name] = time;
}

void Animation::Describe(Fields& fields) {
  ClipPlayer::Describe(fields);
  fields.Add("clips", _clips);
  fields.Add("playAutomatically", _playAutomatically);
  fields.Watch("IsPlaying", [this] { return IsPlaying(); });
}

void Animation::Validate() {
  // Empty entries go first, as `CheckFit` and `GetClip` use each clip without a test.
  std::erase(_clips, nullptr);
  for (const Asset<AnimationClip>& clip : _clips) CheckFit(clip);
}

void Animation::OnEnable() {
  ClipPlayer::OnEnable();
  if (!_playAutomatically || _clips.empty() || IsPlaying()) return;
  Play(_clips.front()->Name());
  ShowPose();
}
