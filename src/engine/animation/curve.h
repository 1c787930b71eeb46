#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/keyframes.h"

class FieldWriter;

/// A number that changes over time, as a designer field: `[[0, 0], [0.3, 1.2, "out"], [1, 1]]`.
class Curve {
 public:
  struct Key {
    float time;
    float value;
    Ease ease = Ease::Linear;
  };

  Curve() = default;
  /// The keys are in order of time.
  Curve(std::initializer_list<Key> keys);

  bool Empty() const { return _values.empty(); }
  float StartTime() const { return _keys.StartTime(); }
  float EndTime() const { return _keys.EndTime(); }
  /// Holds its first value before the start and its last after the end; 0 without keys.
  float Evaluate(float time) const;

  void Read(const FieldReader& reader);
  void Write(FieldWriter writer) const;

 private:
  Keyframes _keys;
  std::vector<float> _values;
};
