#pragma once

#include <functional>

namespace detail {
void AtEndOfRun(std::function<void()> release);
/// Releases every `Shared` value, newest first.
void ReleaseShared();

template <class T>
inline T* sharedValue = nullptr;
}  // namespace detail

/// The running game's one `T`: made on first use and gone with the `Engine`. Static state lives
/// here, so that each run, and each test, starts afresh. Main thread only.
template <class T>
T& Shared() {
  if (!detail::sharedValue<T>) {
    detail::sharedValue<T> = new T();
    detail::AtEndOfRun([] {
      delete detail::sharedValue<T>;
      detail::sharedValue<T> = nullptr;
    });
  }
  return *detail::sharedValue<T>;
}
