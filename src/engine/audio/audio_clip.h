#pragma once

#include <string>

#include "engine/assets/resources.h"

class MediaFile;
struct Wave;

/// A baked sound. Its samples stay in the file until a device wants them.
class AudioClip : public Resource {
 public:
  static constexpr const char* kKind = "sound";

  void Load(const FieldReader& source) override;

  MediaFile& File() const { return *_file; }
  /// In seconds.
  float Duration() const { return _duration; }
  Wave ReadWave() const;

 protected:
  void Describe(Fields& fields) override;

 private:
  std::string _path;
  std::shared_ptr<MediaFile> _file;
  float _duration = 0;
};
