#include "engine/audio/audio_clip.h"

#include "engine/assets/content_index.h"
#include "engine/assets/fields.h"
#include "engine/assets/media_file.h"
#include "engine/audio/wave.h"

void AudioClip::Load(const FieldReader& source) {
  Resource::Load(source);
  _file = MediaFile::Open(_path);
}

Wave AudioClip::ReadWave() const { return Wave::Decode(ReadFile(_path)); }

void AudioClip::Describe(Fields& fields) {
  fields.Add("file", _path);
  fields.Add("duration", _duration);
}
