/*
 * Counts shown weapons and applied random skins in the saved preferences and compares them with
 * the constraint whose turn it is. Once a prompt is made, the index moves on and the date is
 * stamped, so prompts come one at a time, in order and days apart.
 */
#include "workshop/review/review_match_calculator.h"

#include "ads/ads_manager.h"
#include "engine/assets/fields.h"
#include "engine/game_time.h"
#include "foundation/utilities/saturating_add.h"
#include "shell/review/reviewer.h"
#include "workshop/flow/level_manager.h"
#include "workshop/skins/skin_builder.h"

bool ReviewMatchCalculator::Constraint::IsMet() const {
  // The two counts may equal their minimum, but the time has to exceed its own.
  return GunOpenCount() >= minGunOpened && RandomCamoCount() >= minRandomCamoCount &&
         Time::RealSinceStart() > minGameTime;
}

void ReviewMatchCalculator::Constraint::Describe(Fields& fields) {
  fields.Add("minGunOpened", minGunOpened);
  fields.Add("minRandomCamoCount", minRandomCamoCount);
  fields.Add("minGameTime", minGameTime);
}

bool ReviewMatchCalculator::CanShow() const {
  const auto ads = Zentar::Ads::AdsManager::Instance();
  if (ads && ads->IsFullScreenAdShowing()) return false;
  // With the default of 30 days, a prompt made exactly 30 days ago still blocks the next.
  if (DateTime::Now() - LastReviewed() <= kOneDay * _minDaysBetweenReview) return false;
  const auto next = static_cast<size_t>(NextConstraint());
  // With three constraints, index 3 means that no prompt is left. A negative index would turn huge
  // in the cast and fail here too.
  return next < _constraints.size() && _constraints[next].IsMet();
}

void ReviewMatchCalculator::OnConstraintReviewShow() {
  SetNextConstraint(NextConstraint() + 1);
  SetLastReviewed(DateTime::Now());
}

void ReviewMatchCalculator::Describe(Fields& fields) {
  fields.Add("_constraints", _constraints);
  fields.Add("_minDaysBetweenReview", _minDaysBetweenReview);
}

void ReviewMatchCalculator::OnEnable() {
  Build::LevelManager::Showed().Add(this,
                                    [] { SetGunOpenCount(SaturatingAdd(GunOpenCount(), 1)); });
  Build::SkinBuilder::RandomCamoApplied.Add(
      this, [](Build::SkinBuilder&) { SetRandomCamoCount(SaturatingAdd(RandomCamoCount(), 1)); });
}

void ReviewMatchCalculator::OnDisable() {
  Build::LevelManager::Showed().Remove(this);
  Build::SkinBuilder::RandomCamoApplied.Remove(this);
}

bool ReviewMatchCalculatorExtensions::TryShowAppReview(ReviewMatchCalculator& calculator) {
  if (!calculator.CanShow()) return false;
  // The callback ignores its flag: either answer uses up the constraint and restarts the wait.
  Reviewer::Instance()->ShowAppReview(
      [kept = Ref<ReviewMatchCalculator>(&calculator)](bool) { kept->OnConstraintReviewShow(); });
  return true;
}
