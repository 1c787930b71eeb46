/*
 * Shows one statistic by naming its type and passing its figures to the slider, and keeps the
 * figures as they were given.
 */
#include "shell/stats/stat_tile_ui.h"

#include <stdexcept>

#include "engine/assets/fields.h"

std::string StatExtension::ToFormatString(StatsType type) {
  switch (type) {
    case StatsType::FireRate:
      return "Fire Rate";
    case StatsType::Damage:
      return "Damage";
    case StatsType::MagazineSize:
      return "Magazine Size";
    case StatsType::Accuracy:
      return "Accuracy";
  }
  throw std::out_of_range("type");
}

void StatTileUI::SetStat(const StatsAndDifference& stat) {
  _nameTxt->SetText(StatExtension::ToFormatString(stat.Stat.type));
  _slider->SetCurrentProgress({stat.Stat.value, stat.Difference});
  _stat = stat;
}

void StatTileUI::SetMaxStatValue(float value) {
  _slider->SetMaxValue(value);
  // The slider keeps only clamped figures, so the stat is sent again in full to let a raised
  // maximum show what was cut.
  SetStat(_stat);
}

void StatTileUI::Describe(Fields& fields) {
  fields.Add("_nameTxt", _nameTxt);
  fields.Add("_slider", _slider);
}
