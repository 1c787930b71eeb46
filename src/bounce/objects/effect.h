#pragma once

#include "engine/scene/instantiate.h"

namespace Game::Bounce {

/// Plays a copy of `effect`, if there is one, at that pose and clears it away afterwards.
inline void PlayEffect(const Template<>& effect, const Transform& at) {
  constexpr float kLifetime = 5;
  if (effect) Destroy(Instantiate(effect, at.Position(), at.Rotation()), kLifetime);
}

}  // namespace Game::Bounce
