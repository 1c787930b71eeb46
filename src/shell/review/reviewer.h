#pragma once

#include <functional>
#include <optional>

#include "foundation/bases/singleton.h"
#include "services/review/review_service.h"

/// Runs the store's review flow.
class Reviewer : public Singleton<Reviewer> {
 public:
  /// Told whether the form was launched; not called when the store refused the request.
  using Completed = std::function<void(bool)>;

  void ShowAppReview(Completed completed) { StartRoutine(LaunchReview(std::move(completed))); }
  Routine LaunchReview(Completed onComplete);
  /// Asks the store for leave to launch. With `force`, a refusal opens the store's page instead.
  Routine InitReview(bool force);
  static void DirectlyOpen();

 private:
  IReviewService* _reviewManager = nullptr;
  std::optional<ReviewInfo> _playReviewInfo;
};
