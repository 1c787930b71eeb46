#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/scene/event.h"

/// A thread that runs what it is given, in order. What is still waiting at its end is dropped.
class ReportThread {
 public:
  ReportThread() = default;
  ~ReportThread();

  void Post(Callback report);

 private:
  void Run();
  /// Waits for the next report; empty at the end.
  Callback Take();

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Callback> _reports;
  bool _ending = false;
  // Last, because it starts at once and uses the rest.
  std::thread _thread{[this] { Run(); }};
};
