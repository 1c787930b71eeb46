#include "hosts/web/web_audio.h"

#include <utility>

#include "engine/assets/media_file.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/openal_device.h"
#include "hosts/web/remote_file.h"

void WebAudio::Unlock() {
  if (!std::exchange(_unlocked, true)) _output = OpenAlDevice::OpenDefault();
}

void WebAudio::Start(VoiceId id, const AudioClip& clip, const VoiceSettings& settings) {
  // A sound that has not arrived is left out this time.
  if (clip.File().GetState() != MediaFile::State::Ready) return RemoteFile::Want(clip.File());
  _output->Start(id, clip, settings);
}
