#pragma once

#include <algorithm>
#include <iterator>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/errors.h"
#include "engine/random.h"

namespace LinqExtensions {

/// Whether `value` is a null pointer or an empty function.
template <class T>
bool IsAbsent([[maybe_unused]] const T& value) {
  if constexpr (requires { value == nullptr; } && !std::is_empty_v<T>) return value == nullptr;
  return false;
}

template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
  if (IsAbsent(action)) return;
  for (auto&& element : sequence) action(element);
}

template <class Map>
typename Map::mapped_type GetOrDefault(const Map& dict, const typename Map::key_type& key) {
  const auto found = dict.find(key);
  return found == dict.end() ? typename Map::mapped_type{} : found->second;
}

/// A uniformly drawn element, and its place through `index`. Throws for an empty list.
template <class T>
T GetRandom(const std::vector<T>& items, int* index = nullptr) {
  const int drawn = Random::Range(0, static_cast<int>(items.size()));
  if (index) *index = drawn;
  return items.at(static_cast<size_t>(drawn));
}

/// `count` elements drawn without replacement. Throws when there are fewer.
template <class T>
std::vector<T> GetRandom(std::vector<T> items, int count) {
  if (count > static_cast<int>(items.size())) throw InvalidOperation("Too few items to draw from");
  std::vector<T> drawn;
  for (int i = 0, index = 0; i < count; ++i) {
    drawn.push_back(GetRandom(items, &index));
    items.erase(items.begin() + index);
  }
  return drawn;
}

/// The first element at which the running sum reaches `minValue`; a default one if it never does.
template <class T, class Selector>
T FirstSumMin(const std::vector<T>& items, Selector valueSelector, float minValue) {
  float sum = 0;
  for (const T& item : items) {
    sum += valueSelector(item);
    if (minValue <= sum) return item;
  }
  return T{};
}

/// Chunks of one size, drawn once from `minElements` + 1 to `maxElements`, and then the remainder.
template <class T>
std::vector<std::vector<T>> SplitByCount(const std::vector<T>& items, int minElements,
                                         int maxElements) {
  const int size = Random::Range(minElements, maxElements) + 1;
  std::vector<std::vector<T>> chunks;
  for (const T& item : items) {
    if (chunks.empty() || static_cast<int>(chunks.back().size()) >= size) chunks.emplace_back();
    chunks.back().push_back(item);
  }
  return chunks;
}

/// The elements up to and including the first that meets `last`: a condition, or an item to equal.
template <class T, class Last>
std::vector<T> Until(const std::vector<T>& items, const Last& last) {
  if (IsAbsent(last)) throw std::invalid_argument("Until needs something to stop at");
  std::vector<T> taken;
  for (const T& item : items) {
    taken.push_back(item);
    if constexpr (std::is_invocable_v<Last, T>) {
      if (last(item)) break;
    } else {
      if (item == last) break;
    }
  }
  return taken;
}

}  // namespace LinqExtensions

namespace ExtensionsUtils {

/// The place of the first element with the smallest value; 0 for an empty sequence.
template <class Sequence, class Selector>
int FindMinIndex(const Sequence& sequence, Selector selector) {
  float smallest = std::numeric_limits<float>::max();
  int found = 0;
  int index = 0;
  for (const auto& element : sequence) {
    if (const float value = selector(element); value < smallest) {
      smallest = value;
      found = index;
    }
    ++index;
  }
  return found;
}

}  // namespace ExtensionsUtils

namespace ObjectExtensions {

/// Runs `action` on `value` and hands `value` on.
template <class T, class Action>
T With(T value, Action action) {
  action(value);
  return value;
}

}  // namespace ObjectExtensions
