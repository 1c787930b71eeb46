#pragma once

#include <memory>
#include <string>

#include "engine/assets/resources.h"

class MediaFile;

/// An asset whose bulk stays in a file until a device wants it.
class MediaAsset : public Resource {
 public:
  void Load(const FieldReader& source) override;

  MediaFile& File() const { return *_file; }

 protected:
  void Describe(Fields& fields) override;
  virtual int PixelCount() const { return 0; }

 private:
  std::string _path;
  std::shared_ptr<MediaFile> _file;
};
