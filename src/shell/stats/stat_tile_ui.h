#pragma once

#include <string>

#include "shell/stats/slider_with_difference.h"
#include "weapons/catalogue/weapon_infos.h"

/// A statistic, and what a change to the weapon would add to it.
struct StatsAndDifference {
  ::Stat Stat;
  float Difference = 0;
};

namespace StatExtension {

inline constexpr Vec2 MIN_AND_MAX_FIRE_RATE{0.03f, 3};
inline constexpr Vec2 MIN_AND_MAX_RELOAD_TIME{2, 4};
inline constexpr Vec2 MIN_AND_MAX_DAMAGE{1, 50};
inline constexpr Vec2 MIN_AND_MAX_HANDLING{5, 40};
inline constexpr Vec2 MIN_AND_MAX_MAG_SIZE{5, 60};
inline constexpr Vec2 MIN_AND_MAX_ACCURACY_SPREAD{0, 1};

std::string ToFormatString(StatsType type);

}  // namespace StatExtension

/// One statistic's name and bar.
class StatTileUI : public UiElement {
 public:
  const StatsAndDifference& GetStat() const { return _stat; }
  void SetStat(const StatsAndDifference& stat);
  float MaxStatValue() const { return _slider->MaxValue(); }
  void SetMaxStatValue(float value);

 protected:
  void Describe(Fields& fields) override;

 private:
  Ref<Text> _nameTxt;
  Ref<SliderWithDifference> _slider;
  StatsAndDifference _stat;
};
