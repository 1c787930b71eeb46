#pragma once

#include <optional>
#include <vector>

#include "engine/assets/template.h"
#include "foundation/routines/simple_coroutine.h"
#include "shell/stats/stat_tile_ui.h"

/// A weapon's statistics as bars, which can blend from one set of values to the next.
class StatsPanel : public Component {
 public:
  using StatList = std::vector<StatsAndDifference>;

  /// The values shown now. An empty list hides every tile; spare tiles are kept for later.
  const StatList& CurrentStats() const { return _stats; }
  void SetCurrentStats(StatList stats);

  /// The values being blended to.
  const std::optional<StatList>& Stats() const { return _target; }
  /// Shows them at once for a `speed` of 0. Throws when their number differs from the last call's.
  void SetStats(const StatList& stats, float speed);

 protected:
  void Describe(Fields& fields) override;

 private:
  void AddTile();

  Template<StatTileUI> _statsTileUIPrefab;
  Ref<Transform> _contentPanel;

  /// In display order; those beyond `_stats` are inactive.
  std::vector<Ref<StatTileUI>> _statTileUiList;
  StatList _stats;
  std::optional<StatList> _target;
  /// The running blend, which has an object of its own.
  Ref<SimpleCoroutine> _simpleCoroutine;
};
