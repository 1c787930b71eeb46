#pragma once

#include <vector>

namespace Build {
class PartBuilder;
}

/// The way from a weapon to what dresses it. The workshop implements it.
class IBuilder {
 public:
  virtual ~IBuilder() = default;
  virtual std::vector<Build::PartBuilder*> Builders() const = 0;
};
