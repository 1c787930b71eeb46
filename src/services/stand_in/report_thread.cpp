/*
 * Hands callbacks from any thread to one worker through a locked queue.
 */
#include "services/stand_in/report_thread.h"

ReportThread::~ReportThread() {
  {
    const std::lock_guard lock(_mutex);
    _ending = true;
  }
  _changed.notify_one();
  _thread.join();
}

void ReportThread::Post(Callback report) {
  // An empty callback is how `Take` tells `Run` to stop, so one must never get into the queue.
  if (!report) return;
  const std::lock_guard lock(_mutex);
  _reports.push_back(std::move(report));
  _changed.notify_one();
}

void ReportThread::Run() {
  while (const Callback report = Take()) report();
}

Callback ReportThread::Take() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _ending || !_reports.empty(); });
  // Tested before the queue, so waiting reports don't delay the join.
  if (_ending) return nullptr;
  Callback report = std::move(_reports.front());
  _reports.pop_front();
  return report;
}
