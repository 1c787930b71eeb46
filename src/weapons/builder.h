#pragma once

#include <vector>

#include "engine/scene/event.h"

namespace Build {
class PartBuilder;
}

/// The way from a weapon to what dresses it. The workshop implements it.
class IBuilder {
 public:
  virtual ~IBuilder() = default;
  virtual std::vector<Build::PartBuilder*> Builders() const = 0;
  /// Raised after each skin that is applied. A saved skin is on before the first frame.
  virtual Event<>& SkinUpdated() = 0;
};
