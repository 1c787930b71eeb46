/*
 * Asks the review service for leave, launches the form with what it returns, and waits for each
 * step in a routine.
 */
#include "shell/review/reviewer.h"

#include "engine/routines/waits.h"
#include "services/services.h"
#include "shell/panels/links.h"

Routine Reviewer::LaunchReview(Completed onComplete) {
  if (!_playReviewInfo) co_await InitReview(false);
  if (!_playReviewInfo) co_return;

  const IReviewService::Operation launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
  co_await Until([&launch] { return launch->isDone; });
  // Good for one launch only, so the next call asks the service again.
  _playReviewInfo.reset();
  Invoke(onComplete, !launch->error);
}

Routine Reviewer::InitReview(bool force) {
  // Fetched at the first request and kept.
  if (!_reviewManager) _reviewManager = &Services::Get<IReviewService>();
  const IReviewService::Operation request = _reviewManager->RequestReviewFlow();
  co_await Until([&request] { return request->isDone; });

  if (request->error && force) DirectlyOpen();
  _playReviewInfo = request->error ? std::nullopt : std::optional(request->result);
}

void Reviewer::DirectlyOpen() { Links::OpenStoreWebPage(); }
