/*
 * Finds which two keys surround a moment and how far the value has come between them. The keys
 * have to be in order of time, which `Read` checks, because `At` uses a binary search.
 */
#include "engine/animation/keyframes.h"

#include <algorithm>

#include "engine/assets/fields.h"

float Eased(Ease ease, float progress) {
  // Swings a tenth of the way past the key.
  constexpr float kOvershoot = 1.70158f;
  const float left = 1 - progress;
  switch (ease) {
    case Ease::Linear:
      return progress;
    case Ease::In:
      return progress * progress;
    case Ease::Out:
      return 1 - left * left;
    case Ease::InOut:
      return glm::smoothstep(0.f, 1.f, progress);
    case Ease::Back:
      // This gives 0 at the start, about 1.088 halfway, where `left` is 0.5, and 1 at the key.
      return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Ease::Step:
      // Holds the earlier value; `At` moves on to the key itself once its time has come.
      return 0;
  }
  return progress;
}

void Keyframes::Read(const FieldReader& keys) {
  _keys.clear();
  if (keys.Size() == 0) keys.Fail("expected at least one key");
  for (size_t i = 0; i < keys.Size(); ++i) {
    const FieldReader key = keys.At(i);
    if (key.Size() != 2 && key.Size() != 3)
      key.Fail("expected [time, value] or [time, value, ease]");
    const float time = key.At(0).AsFloat();
    if (i > 0 && time < EndTime()) key.Fail("the keys must be in order of time");
    Add(time, key.Size() == 3 ? key.At(2).As<Ease>() : Ease::Linear);
  }
}

Keyframes::Blend Keyframes::At(float time) const {
  // The first key later than `time`. Of keys at 0, 1, 1 and 2, time 1 gives the last two, so a
  // doubled key makes a jump, and the span between the two is never 0.
  const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                     [](float when, const Key& key) { return when < key.time; });
  const auto to = static_cast<size_t>(next - _keys.begin());
  if (to == 0) return {0, 0, 0};
  if (to == _keys.size()) return {to - 1, to - 1, 0};
  return {to - 1, to, Eased(next->ease, InverseLerp(Time(to - 1), next->time, time))};
}
