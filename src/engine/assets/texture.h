#pragma once

#include <string>

#include "engine/assets/resources.h"
#include "engine/math.h"

class MediaFile;

/// A baked picture. Its pixels stay in the file until the renderer wants them.
class Texture : public Resource {
 public:
  static constexpr const char* kKind = "texture";

  void Load(const FieldReader& source) override;

  MediaFile& File() const { return *_file; }
  Vec2Int Size() const { return _size; }
  bool Repeats() const { return _repeats; }

 protected:
  void Describe(Fields& fields) override;

 private:
  std::string _path;
  std::shared_ptr<MediaFile> _file;
  Vec2Int _size;
  bool _repeats = false;
};
