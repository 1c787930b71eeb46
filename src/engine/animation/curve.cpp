/*
 * Pairs the times and eases kept by `Keyframes` with a list of values of its own; the two must
 * stay equally long, as `Evaluate` uses the indices of one in the other.
 */
#include "engine/animation/curve.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/field_writer.h"

Curve::Curve(std::initializer_list<Key> keys) {
  for (const Key& key : keys) {
    _keys.Add(key.time, key.ease);
    _values.push_back(key.value);
  }
}

float Curve::Evaluate(float time) const {
  if (Empty()) return 0;
  const Keyframes::Blend blend = _keys.At(time);
  // The share can pass 1 under `Back`, and the result then goes beyond the later value.
  return glm::mix(_values[blend.from], _values[blend.to], blend.share);
}

void Curve::Read(const FieldReader& reader) {
  _keys.Read(reader);
  _values.clear();
  for (size_t i = 0; i < _keys.Count(); ++i) _values.push_back(reader.At(i).At(1).AsFloat());
}

void Curve::Write(FieldWriter writer) const {
  writer.BeginArray();
  for (size_t i = 0; i < _values.size(); ++i) {
    FieldWriter key = writer.Append();
    key.BeginArray();
    key.Append().Set(_keys.Time(i));
    key.Append().Set(_values[i]);
  }
}
