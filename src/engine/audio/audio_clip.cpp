/*
 * Decodes the clip's file anew on each read, and takes the duration from the described fields, not
 * from samples.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/fields.h"
#include "engine/assets/media_file.h"
#include "engine/audio/wave.h"
#include "engine/files.h"

Wave AudioClip::ReadWave() const { return Wave::Decode(ReadFile(File().Path())); }

void AudioClip::Describe(Fields& fields) {
  MediaAsset::Describe(fields);
  fields.Add("duration", _duration);
}
