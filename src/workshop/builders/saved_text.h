#pragma once

#include <optional>
#include <string>

#include "engine/assets/record_json.h"
#include "engine/log.h"
#include "foundation/items/lockable.h"

namespace Build {

/// What `owner` has saved. None for an empty text and, with a warning, for one that is no `Saved`.
template <class Saved>
std::optional<Saved> ReadSavedText(const IIdentifiable& owner, const std::string& json) {
  if (json.empty()) return std::nullopt;
  try {
    if (Saved saved = FromJson<Saved>(json); saved.IsValid()) return saved;
    Log::Warning("The save {} is passed over: it is not of this kind", owner.Id());
  } catch (const ContentError& error) {
    Log::Warning("The save {} is passed over: {}", owner.Id(), error.what());
  }
  return std::nullopt;
}

}  // namespace Build
