#pragma once

#include <memory>
#include <string>

#include "services/sdk_error.h"

/// The store's leave to show its review form once.
struct ReviewInfo {
  std::string token;
};

/// A call to the review service that is under way.
struct ReviewOperation {
  bool isDone = false;
  SdkError error;
  /// What a request that succeeded has brought.
  ReviewInfo result;
};

/// The store's in-app review form.
class IReviewService {
 public:
  using Operation = std::shared_ptr<const ReviewOperation>;

  virtual ~IReviewService() = default;

  virtual Operation RequestReviewFlow() = 0;
  virtual Operation LaunchReviewFlow(const ReviewInfo& info) = 0;
};
