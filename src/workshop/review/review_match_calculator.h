#pragma once

#include <vector>

#include "foundation/bases/singleton.h"
#include "foundation/saves/pref_manager.h"

/// Decides when the player has enjoyed enough of the game to be asked for a review.
class ReviewMatchCalculator : public Singleton<ReviewMatchCalculator> {
 public:
  /// What one prompt waits for.
  struct Constraint {
    int minGunOpened = 0;
    int minRandomCamoCount = 0;
    /// Seconds since the game was started.
    float minGameTime = 0;

    bool IsMet() const;
    void Describe(Fields& fields);
  };

  static int GunOpenCount() { return PrefManager::GetInt("GunOpenCount"); }
  static void SetGunOpenCount(int count) { PrefManager::SetInt("GunOpenCount", count); }
  static int RandomCamoCount() { return PrefManager::GetInt("RandomCamoCount"); }
  static void SetRandomCamoCount(int count) { PrefManager::SetInt("RandomCamoCount", count); }
  static int NextConstraint() { return PrefManager::GetInt("NextConstraint"); }
  static void SetNextConstraint(int index) { PrefManager::SetInt("NextConstraint", index); }
  static DateTime LastReviewed() { return PrefManager::GetTimeOrReset("LastReviewed"); }
  static void SetLastReviewed(DateTime time) { PrefManager::SetTime("LastReviewed", time); }

  bool CanShow() const;
  /// Records that a prompt was made.
  void OnConstraintReviewShow();

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// One for each prompt, in order.
  std::vector<Constraint> _constraints;
  int _minDaysBetweenReview = 30;
};

namespace ReviewMatchCalculatorExtensions {
/// Starts the review flow if a prompt is due, and tells whether one was.
bool TryShowAppReview(ReviewMatchCalculator& calculator);
}  // namespace ReviewMatchCalculatorExtensions
