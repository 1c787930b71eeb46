#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace detail {
/// The generation that now holds each slot.
inline std::vector<uint32_t> generations;
[[noreturn]] void ThrowAbsent();
}  // namespace detail

/// Tells whether one `Tracked` thing still lives, for as long after its death as anyone asks.
struct Lifetime {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool IsAlive() const { return generation != 0 && detail::generations[slot] == generation; }
  bool operator==(const Lifetime&) const = default;
};

/// Anything that a `Ref` can point at and that can own event handlers.
class Tracked {
 public:
  Tracked();
  /// A copy is a new thing, with a lifetime of its own.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { Expire(); }

  Lifetime GetLifetime() const { return _lifetime; }
  bool IsDestroyed() const { return !_lifetime.IsAlive(); }
  /// Unique within the process.
  int InstanceId() const { return static_cast<int>(_lifetime.generation); }

 protected:
  /// Makes this absent ahead of its destructor.
  void Expire();

 private:
  Lifetime _lifetime;
};

/// A pointer that reads as null once its target is destroyed, and throws if then dereferenced.
/// `T` is a `Tracked` class, or an interface that a `Tracked` class implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* target) : _target(target) {
    if constexpr (std::is_base_of_v<Tracked, U>) {
      if (target) _lifetime = target->GetLifetime();
    } else {
      if (target) _lifetime = dynamic_cast<const Tracked&>(*target).GetLifetime();
    }
  }

  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.Get()) {}

  T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_lifetime.IsAlive()) detail::ThrowAbsent();
    return _target;
  }

  /// The target as a `U`; null when it is absent or of another class.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(Get());
  }

 private:
  T* _target = nullptr;
  Lifetime _lifetime;
};
