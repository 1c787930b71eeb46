#pragma once

#include <string>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/assets/sprite.h"

/// The keys that a clip holds for one property of one object.
class Track {
 public:
  /// What the keys do to the value that the property has at rest.
  enum class Mode { Replace, Add, Multiply };

  /// `property` may start with + or * for its mode.
  Track(std::string objectPath, const std::string& property, const FieldReader& keys);

  const std::string& ObjectPath() const { return _objectPath; }
  const std::string& Property() const { return _property; }
  const std::string& Place() const { return _place; }
  Mode GetMode() const { return _mode; }
  float EndTime() const { return _keys.EndTime(); }

  /// How many numbers each key gives; 0 for a track of sprites.
  int Width() const { return _width; }
  /// A single number fills all four places.
  Vec4 NumbersAt(float time) const;
  /// The value at `time` of a property that is `rest` at rest. Places that the keys leave out stay
  /// at rest.
  template <glm::length_t kSize>
  glm::vec<kSize, float> Drive(float time, glm::vec<kSize, float> rest) const {
    const Vec4 keyed = NumbersAt(time);
    for (int i = 0; i < kSize && (i < _width || _width == 1); ++i) {
      if (_mode == Mode::Replace) rest[i] = keyed[i];
      if (_mode == Mode::Add) rest[i] += keyed[i];
      if (_mode == Mode::Multiply) rest[i] *= keyed[i];
    }
    return rest;
  }
  const Asset<Sprite>& SpriteAt(float time) const { return _sprites[_keys.At(time).from]; }

 private:
  /// Returns the value's width.
  int ReadValue(const FieldReader& value);

  std::string _objectPath;
  std::string _property;
  std::string _place;
  Mode _mode = Mode::Replace;
  Keyframes _keys;
  int _width = 0;
  bool _isSwitch = false;
  std::vector<Vec4> _numbers;
  std::vector<Asset<Sprite>> _sprites;
};
