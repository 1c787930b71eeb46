/*
 * Gives each tracked object a slot and a new generation, so that a reference to a dead object
 * isn't taken for one to the slot's next holder.
 */
#include "engine/scene/ref.h"

#include "engine/errors.h"

namespace {

std::vector<uint32_t> freeSlots;
uint32_t lastGeneration = 0;

}  // namespace

void detail::ThrowAbsent() { throw InvalidOperation("The object is absent or has been destroyed"); }

Tracked::Tracked() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(detail::generations.size()));
    detail::generations.emplace_back();
  }
  _lifetime = {freeSlots.back(), ++lastGeneration};
  freeSlots.pop_back();
  detail::generations[_lifetime.slot] = _lifetime.generation;
}

void Tracked::Expire() {
  // The destructor calls this again after an early expiry. Freeing the slot twice would let two
  // objects share it.
  if (IsDestroyed()) return;
  detail::generations[_lifetime.slot] = 0;
  freeSlots.push_back(_lifetime.slot);
}
