#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/assets/media_file.h"

/// Decodes pictures on a thread of its own, so that no frame waits for one that was loaded ahead.
class PictureDecoder {
 public:
  PictureDecoder();

  /// Any file but a large picture is left to be read when it is wanted.
  std::shared_ptr<MediaFile> Open(const std::string& path, int pixels);

 private:
  class File;
  using Job = std::packaged_task<MediaFile::Picture()>;

  /// A job whose file has gone by its turn is skipped.
  void Queue(std::weak_ptr<Job> job);
  void Work(std::stop_token stop);

  std::mutex _mutex;
  std::condition_variable_any _queued;
  std::deque<std::weak_ptr<Job>> _jobs;
  std::jthread _worker;
};
