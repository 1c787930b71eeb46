#pragma once

#include <vector>

#include "engine/shared.h"

/// The enabled components of class `T`, in the order enabled, for the systems that visit them all.
/// Each adds itself in `OnEnable` and removes itself in `OnDisable`.
template <class T>
class EnabledSet {
 public:
  static void Add(T& component) { Shared<EnabledSet>()._members.push_back(&component); }

  static void Remove(T& component) {
    EnabledSet& set = Shared<EnabledSet>();
    for (T*& member : set._members) {
      if (member == &component) member = nullptr;
    }
    if (set._visits == 0) std::erase(set._members, nullptr);
  }

  /// `visit` may enable, disable and destroy; what it enables waits for the next visit.
  template <class Visit>
  static void ForEach(Visit&& visit) {
    EnabledSet& set = Shared<EnabledSet>();
    const VisitScope scope(set);
    for (size_t i = 0, count = set._members.size(); i < count; ++i) {
      T* member = set._members[i];
      if (member && !member->IsDestroyed()) visit(*member);
    }
  }

 private:
  struct VisitScope {
    explicit VisitScope(EnabledSet& visited) : set(visited) { ++set._visits; }
    ~VisitScope() {
      if (--set._visits == 0) std::erase(set._members, nullptr);
    }
    EnabledSet& set;
  };

  std::vector<T*> _members;
  int _visits = 0;
};
