#pragma once

#include <string>

#include "engine/assets/resources.h"
#include "engine/math.h"

/// A baked picture. Its pixels stay in the file until the renderer wants them.
class Texture : public Resource {
 public:
  static constexpr const char* kKind = "texture";

  /// The path of a PNG with straight alpha.
  const std::string& File() const { return _file; }
  Vec2Int Size() const { return _size; }
  bool Repeats() const { return _repeats; }

 protected:
  void Describe(Fields& fields) override;

 private:
  std::string _file;
  Vec2Int _size;
  bool _repeats = false;
};
