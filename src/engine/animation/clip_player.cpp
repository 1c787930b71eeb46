/*
 * Plays one clip at a time on an object. `Bind` turns tracks and cues into properties and actions
 * in the same order, so that an index means the same in the clip and its playback; `Step` moves
 * the clock, writes the pose and calls the cues passed on the way. Setters and actions may start
 * or stop a clip meanwhile, so the loops hold their own `shared_ptr` and give up once `_playback`
 * is another.
 */
#include "engine/animation/clip_player.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/fields.h"
#include "engine/game_time.h"
#include "engine/guarded.h"
#include "engine/scene/enabled_set.h"

float ClipPlayer::Playback::TimeInClip() const {
  const double length = clip->Length();
  // At 5 s, a 2 s loop is at 1, while a 2 s clip without a loop stays at 2.
  return static_cast<float>(clip->Loops() ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

void ClipPlayer::StepAll() {
  EnabledSet<ClipPlayer>::ForEach(
      [](ClipPlayer& player) { Guarded(&player, [&] { player.Step(); }); });
}

void ClipPlayer::Describe(Fields& fields) { fields.Add("unscaledTime", _unscaledTime); }

void ClipPlayer::OnEnable() { EnabledSet<ClipPlayer>::Add(*this); }

void ClipPlayer::OnDisable() {
  EnabledSet<ClipPlayer>::Remove(*this);
  StopClip();
}

void ClipPlayer::StartClip(const Asset<AnimationClip>& clip, float time) {
  // The old offsets go first, so that a property found for the first time in `Bind` does not take
  // them into its rest.
  StopClip();
  _playback = Bind(clip);
  Seek(time);
}

void ClipPlayer::StopClip() {
  const std::shared_ptr<Playback> playback = std::exchange(_playback, nullptr);
  // A finished clip keeps its last pose, offsets included.
  if (!playback || playback->finished) return;
  for (size_t i = 0; i < playback->properties.size(); ++i) {
    const bool isOffset = playback->clip->Tracks()[i].GetMode() != Track::Mode::Replace;
    if (isOffset && playback->properties[i]->IsAlive()) playback->properties[i]->ReturnToRest();
  }
}

void ClipPlayer::Seek(float time) {
  if (_playback) _playback->elapsed = std::max(time, 0.f);
}

void ClipPlayer::ShowPose() {
  const std::shared_ptr<Playback> playback = _playback;
  for (size_t i = 0; playback && playback == _playback && i < playback->properties.size(); ++i) {
    Property& property = *playback->properties[i];
    if (property.IsAlive()) property.Apply(playback->clip->Tracks()[i], playback->TimeInClip());
  }
}

void ClipPlayer::ReturnAllToRest() {
  for (const auto& [key, property] : std::exchange(_properties, {})) {
    if (property && property->IsAlive()) property->ReturnToRest();
  }
}

std::shared_ptr<ClipPlayer::Playback> ClipPlayer::Bind(const Asset<AnimationClip>& clip) {
  // A dead entry would otherwise be reused below; a null one is left behind when `Property::Find`
  // throws.
  std::erase_if(_properties,
                [](const auto& item) { return !item.second || !item.second->IsAlive(); });
  auto playback = std::make_shared<Playback>();
  playback->clip = clip;
  for (const Track& track : clip->Tracks()) {
    const Json path = track.ObjectPath();
    const FieldReader reader(path, track.Place(), &GetGameObject());
    GameObject& object = reader.FindObject(track.ObjectPath());
    std::shared_ptr<Property>& property = _properties[{object.InstanceId(), track.Property()}];
    if (!property) property = Property::Find(object, track);
    if (!property->Takes(track)) reader.Fail("the keys hold values of another form");
    playback->properties.push_back(property);
  }
  for (const AnimationClip::Cue& cue : clip->Cues()) {
    const Json action = cue.action;
    playback->actions.emplace_back().Read(FieldReader(action, cue.place, &GetGameObject()));
  }
  return playback;
}

void ClipPlayer::Step() {
  BeforeStep();
  // Read after `BeforeStep`, which may have started another clip.
  const std::shared_ptr<Playback> playback = _playback;
  if (!playback) return;
  const double from = playback->elapsed;
  playback->elapsed += _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  if (playback->finished) return;
  // Past the length, not at it: `CallCues` leaves out the end of its span, so a cue at the very
  // end of a 1 s clip is called by a step from 1.0 to 1.1. Set before the cues, so that an action
  // there can play the same clip again.
  playback->finished = !playback->clip->Loops() && playback->elapsed > playback->clip->Length();
  ShowPose();
  CallCues(playback, from, playback->elapsed);
}

void ClipPlayer::CallCues(const std::shared_ptr<Playback>& playback, double from, double to) {
  const AnimationClip& clip = *playback->clip;
  // A step may cross into another round. In a 2 s loop with a cue at 0.5, the step from 1.9 to 2.6
  // begins in round 0, where 0.5 is long past, and goes on to round 1, where 2.5 is due.
  double round = clip.Loops() ? std::floor(from / clip.Length()) : 0;
  do {
    for (size_t i = 0; i < clip.Cues().size() && playback == _playback && !IsDestroyed(); ++i) {
      const double due = round * clip.Length() + clip.Cues()[i].time;
      if (due >= from && due < to) Guarded(this, [&] { playback->actions[i].Invoke(); });
    }
  } while (clip.Loops() && ++round * clip.Length() < to);
}
