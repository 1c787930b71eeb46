#pragma once

#include "engine/assets/fields.h"
#include "foundation/bases/mono_behaviour.h"

namespace Game::Bounce {

/// An arena: a floor and the walls that bullets bounce off.
class Environment : public MonoBehaviour {
 public:
  /// The name under which a layout stores it.
  const std::string& Id() const { return _id; }
  /// The box, around its position, that the camera keeps in view.
  Vec3 Size() const { return _size; }
  /// The border between the gun's side and the targets'.
  float MinX() const { return _minX; }
  float WorldMinX() const { return GetTransform().TransformPoint({_minX, 0, 0}).x; }

 protected:
  void Describe(Fields& fields) override {
    MonoBehaviour::Describe(fields);
    fields.Add("_id", _id);
    fields.Add("_size", _size);
    fields.Add("_minX", _minX);
  }

 private:
  std::string _id;
  Vec3 _size{0};
  float _minX = 0;
};

}  // namespace Game::Bounce
