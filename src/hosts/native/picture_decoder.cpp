#include "hosts/native/picture_decoder.h"

#include <malloc.h>

#include "engine/render/device/bitmap.h"

namespace {

/// Up to the size of an icon, a picture is decoded in under a millisecond, and many are never
/// drawn.
constexpr int kFewestPixelsDecodedAhead = 256 * 256;

}  // namespace

class PictureDecoder::File : public MediaFile {
 public:
  File(const std::string& path, PictureDecoder& decoder)
      : MediaFile(path),
        _job(std::make_shared<Job>([path] { return MediaFile(path).TakePicture(); })),
        _picture(_job->get_future()) {
    decoder.Queue(_job);
  }

  State GetState() const override { return _job && !IsDecoded() ? State::Waiting : State::Ready; }

  /// A picture that is drawn before its turn does not wait behind the others.
  Picture TakePicture() override {
    const bool decoded = _job && IsDecoded();
    std::future<Picture> picture = std::move(_picture);
    _job.reset();
    return decoded ? picture.get() : MediaFile::TakePicture();
  }

 private:
  bool IsDecoded() const {
    return _picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  std::shared_ptr<Job> _job;  // null once the picture has been taken
  std::future<Picture> _picture;
};

PictureDecoder::PictureDecoder() : _worker([this](std::stop_token stop) { Work(stop); }) {
  // Left to itself, malloc raises this limit and then keeps the memory of every freed picture.
  constexpr int kReturnedFromBytes = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kReturnedFromBytes);
}

std::shared_ptr<MediaFile> PictureDecoder::Open(const std::string& path, int pixels) {
  if (pixels < kFewestPixelsDecodedAhead) return std::make_shared<MediaFile>(path);
  return std::make_shared<File>(path, *this);
}

void PictureDecoder::Queue(std::weak_ptr<Job> job) {
  const std::lock_guard lock(_mutex);
  _jobs.push_back(std::move(job));
  _queued.notify_one();
}

void PictureDecoder::Work(std::stop_token stop) {
  std::unique_lock lock(_mutex);
  while (_queued.wait(lock, stop, [this] { return !_jobs.empty(); })) {
    const std::shared_ptr<Job> job = _jobs.front().lock();
    _jobs.pop_front();
    lock.unlock();
    if (job) (*job)();
    malloc_trim(0);  // loading leaves holes in the heap, and here no frame waits for this
    lock.lock();
  }
}
