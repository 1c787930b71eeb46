/*
 * Keeps a tile for each shown statistic and moves the values towards a target list. SetStats
 * stores the target and starts a blend whose steps pass through SetCurrentStats, so the stored
 * list is what the tiles show at that moment. A blend cut short by a new call therefore goes on
 * from the values it had reached.
 */
#include "shell/stats/stats_panel.h"

#include "engine/assets/fields.h"
#include "engine/scene/instantiate.h"

namespace {

constexpr float kBlendRate = 6;
/// Aiming past the end lets the blend arrive.
constexpr float kBlendAim = 1.5f;

StatsAndDifference OfType(const StatsPanel::StatList& stats, StatsType type) {
  for (const StatsAndDifference& entry : stats) {
    if (entry.Stat.type == type) return entry;
  }
  return {};
}

// Entries are paired by type, not by position, and the result keeps the order of the target list.
// A value going from 10 to 20 reads 12.5 at a share of 0.25; a type missing from the starting list
// begins at a default entry.
StatsPanel::StatList Blend(const StatsPanel::StatList& from, StatsPanel::StatList to, float share) {
  for (StatsAndDifference& entry : to) {
    const StatsAndDifference start = OfType(from, entry.Stat.type);
    entry.Stat.value = Lerp(start.Stat.value, entry.Stat.value, share);
    entry.Difference = Lerp(start.Difference, entry.Difference, share);
  }
  return to;
}

}  // namespace

void StatsPanel::SetCurrentStats(StatList stats) {
  _stats = std::move(stats);
  while (_statTileUiList.size() < _stats.size()) AddTile();
  for (size_t i = 0; i < _statTileUiList.size(); ++i) {
    StatTileUI& tile = *_statTileUiList[i];
    tile.GetGameObject().SetActive(i < _stats.size());
    if (i < _stats.size()) tile.SetStat(_stats[i]);
  }
}

void StatsPanel::SetStats(const StatList& stats, float speed) {
  if (_target && _target->size() != stats.size())
    throw NotImplemented("Not Implemented for the stats count changed!");
  // The old blend reads _target at each step, so it is stopped before the target changes.
  if (_simpleCoroutine) _simpleCoroutine->StopCoroutineManually();
  _target = stats;
  if (speed <= 0) return SetCurrentStats(stats);
  // Away from the panel, so that hiding it does not freeze the blend part-way.
  const Ref<StatsPanel> panel(this);
  const auto show = [panel, start = _stats](float share) {
    if (panel) panel->SetCurrentStats(Blend(start, *panel->_target, share));
  };
  // The runner removes itself after this, and `_simpleCoroutine` then reads absent.
  const auto arrive = [panel] {
    if (panel) panel->SetCurrentStats(*panel->_target);
  };
  _simpleCoroutine = SimpleCoroutine::Create();
  _simpleCoroutine->LerpNormalized(show, arrive, speed * kBlendRate, 0, kBlendAim);
}

void StatsPanel::Describe(Fields& fields) {
  fields.Add("_statsTileUIPrefab", _statsTileUIPrefab);
  fields.Add("_contentPanel", _contentPanel);
}

void StatsPanel::AddTile() {
  const Ref<StatTileUI> tile = Instantiate(_statsTileUIPrefab, _contentPanel);
  tile->GetTransform().SetLocalScale(Vec3(1));
  tile->GetRect().SetAnchoredPosition(Vec2(0));
  tile->SetMaxStatValue(Stat::DEF_MAX_VALUE);
  _statTileUiList.push_back(tile);
}
