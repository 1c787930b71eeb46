#include "engine/audio/audio_clip.h"

#include "engine/assets/content_index.h"
#include "engine/assets/fields.h"
#include "engine/audio/wave.h"

Wave AudioClip::ReadWave() const { return Wave::Decode(ReadFile(_file)); }

void AudioClip::Describe(Fields& fields) {
  fields.Add("file", _file);
  fields.Add("duration", _duration);
}
