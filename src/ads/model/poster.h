#pragma once

#include <utility>

#include "engine/main_thread.h"
#include "engine/scene/event.h"

namespace Zentar::Ads {

/// Posts work to the main thread, where it is skipped if its owner has gone meanwhile. It is made
/// on the main thread; a copy may then be used on any thread, even after the owner's end.
class Poster {
 public:
  explicit Poster(const Tracked* owner) : _owner(owner->GetLifetime()) {}

  void operator()(Callback work) const {
    MainThread::Post([owner = _owner, work = std::move(work)] {
      if (owner.IsAlive()) work();
    });
  }

 private:
  Lifetime _owner;
};

}  // namespace Zentar::Ads
