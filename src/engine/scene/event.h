#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

/// Names one handler of one event, for `Event::Remove`.
enum class HandlerId : uint32_t { None };

/// A list of handlers, each of which ends with its owner. A raise calls those that were there when
/// it began, in the order added; the event itself may be destroyed meanwhile.
template <class... Args>
class Event {
 public:
  HandlerId Add(const Tracked* owner, std::function<void(Args...)> handler) {
    const HandlerId id{++_lastId};
    std::vector<Entry>& living = Keep([](const Entry&) { return true; });
    living.push_back({owner->GetLifetime(), id, std::move(handler)});
    return id;
  }

  template <class Owner, class Base, class... Params>
  HandlerId Add(Owner* owner, void (Base::*method)(Params...)) {
    return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Removes every handler of `owner`.
  void Remove(const Tracked* owner) {
    Keep([owner](const Entry& entry) { return entry.owner != owner->GetLifetime(); });
  }

  void Remove(HandlerId id) {
    Keep([id](const Entry& entry) { return entry.id != id; });
  }

  bool HasHandlers() const {
    if (!_entries) return false;
    for (const Entry& entry : *_entries) {
      if (entry.owner.IsAlive()) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    const auto entries = _entries;
    if (!entries) return;
    for (const Entry& entry : *entries) {
      if (entry.owner.IsAlive()) entry.handler(args...);
    }
  }

 private:
  struct Entry {
    Lifetime owner;
    HandlerId id;
    std::function<void(Args...)> handler;
  };

  // Every change makes a new list, and so leaves a running raise with the one it began on.
  template <class Predicate>
  std::vector<Entry>& Keep(Predicate wanted) {
    const auto old = std::exchange(_entries, std::make_shared<std::vector<Entry>>());
    if (!old) return *_entries;
    for (const Entry& entry : *old) {
      if (entry.owner.IsAlive() && wanted(entry)) _entries->push_back(entry);
    }
    return *_entries;
  }

  std::shared_ptr<std::vector<Entry>> _entries;
  uint32_t _lastId = 0;
};

/// A completion callback, which may be absent.
using Callback = std::function<void()>;

/// Calls `callback` if it is there.
template <class... Params, class... Args>
void Invoke(const std::function<void(Params...)>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}
