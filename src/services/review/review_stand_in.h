#pragma once

#include "services/review/review_service.h"

/// Stands in for the store's review form: it answers at once and, as a store may, shows nothing.
class ReviewStandIn : public IReviewService {
 public:
  Operation RequestReviewFlow() override {
    return Done(requestError, {"review-" + std::to_string(++requests)});
  }
  Operation LaunchReviewFlow(const ReviewInfo&) override {
    ++launches;
    return Done(launchError, {});
  }

  /// Set one to make that call fail.
  SdkError requestError;
  SdkError launchError;

  int requests = 0;
  int launches = 0;

 private:
  static Operation Done(const SdkError& error, ReviewInfo result) {
    return std::make_shared<ReviewOperation>(ReviewOperation{true, error, std::move(result)});
  }
};
