#pragma once

#include <vector>

#include "hosts/headless/headless_host.h"
#include "hosts/native/picture_decoder.h"

/// The headless device with the desktop's costs: saves on disk, OpenAL, and a decoding thread.
class BenchHost : private ScratchFolder, public HeadlessHost {
 public:
  BenchHost();

  std::shared_ptr<MediaFile> OpenMedia(const std::string& path, int pixels) override;
  AudioDevice& Audio() override { return *_audio; }

  bool IsDecoding();

 private:
  std::unique_ptr<AudioDevice> _audio;
  PictureDecoder _pictures;
  std::vector<std::weak_ptr<MediaFile>> _awaited;
};
