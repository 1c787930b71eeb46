#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/game_object.h"

/// Plays sounds for as long as it is active and enabled. Without a clip it plays nothing.
class AudioSource : public Component {
 public:
  /// Plays the clip to its end, whatever becomes of the caller. The game's sound has no direction,
  /// so every point sounds alike.
  static void PlayClipAtPoint(const Asset<AudioClip>& clip, Vec3 point, float volume = 1);

  const Asset<AudioClip>& Clip() const { return _clip; }

  float Volume() const { return _volume; }
  /// Reaches the sound that `Play` started, but no one-shot under way.
  void SetLoop(bool loop);

  /// Starts the source's clip, from its beginning if it was playing.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  /// Plays `clip` once, over whatever else is sounding.
  void PlayOneShot(const Asset<AudioClip>& clip, float volumeScale = 1);
  /// Stops the one-shots too.
  void Stop();
  /// By the game's unscaled clock. One-shots count, and so does a sound that waits out its delay.
  bool IsPlaying() const;

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  bool CanSound() const;
  VoiceSettings Settings(float pitchFactor) const;

  Asset<AudioClip> _clip;
  float _volume = 1;
  float _pitch = 1;
  /// Each play's pitch strays by up to this fraction, so that repeats don't sound mechanical.
  float _pitchVariation = 0;
  bool _loop = false;
  bool _playOnEnable = false;

  VoiceId _voice = 0;
  float _voicePitchFactor = 1;
};
