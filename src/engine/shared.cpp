/*
 * Keeps the release callbacks and runs them newest first.
 */
#include "engine/shared.h"

#include <utility>
#include <vector>

namespace {
std::vector<std::function<void()>> releases;
}

void detail::AtEndOfRun(std::function<void()> release) { releases.push_back(std::move(release)); }

void detail::ReleaseShared() {
  while (!releases.empty()) {
    const auto release = std::move(releases.back());
    // Removed before it runs, since a release may add another.
    releases.pop_back();
    release();
  }
}
