#pragma once

#include <array>
#include <cstddef>
#include <vector>

class FieldReader;

/// How a value makes its way to a key from the one before.
enum class Ease { Linear, In, Out, InOut, Back, Step };

inline auto EnumNames(Ease) { return std::array{"linear", "in", "out", "inOut", "back", "step"}; }

/// The share of the way that is done at `progress`, from 0 to 1. `Back` overshoots.
float Eased(Ease ease, float progress);

/// The times and eases of a list of keys, each written `[time, value]` or `[time, value, "ease"]`.
/// Whoever owns it keeps the values.
class Keyframes {
 public:
  /// A moment between two keys; before the first and after the last, both are that key.
  struct Blend {
    size_t from;
    size_t to;
    float share;
  };

  void Read(const FieldReader& keys);
  /// `time` is not before that of the key added last.
  void Add(float time, Ease ease) { _keys.push_back({time, ease}); }

  size_t Count() const { return _keys.size(); }
  float Time(size_t index) const { return _keys[index].time; }
  float StartTime() const { return _keys.empty() ? 0 : _keys.front().time; }
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }
  /// Needs at least one key.
  Blend At(float time) const;

 private:
  struct Key {
    float time;
    Ease ease;
  };

  std::vector<Key> _keys;
};
