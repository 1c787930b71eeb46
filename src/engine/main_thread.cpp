/*
 * Queues work from other threads under a mutex and runs it on the caller of `RunPosted`.
 */
#include "engine/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/guarded.h"

namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> queue;

// Empties the queue in one swap, so work runs without the lock and may itself call `Post`; that
// lands in the next batch.
std::vector<std::function<void()>> TakePosted() {
  const std::lock_guard lock(queueMutex);
  return std::exchange(queue, {});
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
  const std::lock_guard lock(queueMutex);
  queue.push_back(std::move(work));
}

void MainThread::RunPosted() {
  for (const auto& work : TakePosted()) Guarded(nullptr, work);
}

void MainThread::DropPosted() { TakePosted(); }
