#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace bake {

inline unsigned CoreCount() { return std::max(1u, std::thread::hardware_concurrency()); }

/// Calls `work(index)` for each index below `count` on all cores, and passes on an exception.
template <class Work>
void ParallelFor(std::size_t count, Work work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(std::min<std::size_t>(count, CoreCount()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t index = next++; index < count; index = next++) work(index);
    });
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace bake
