#pragma once

#include <vector>

#include "shell/menu/tab.h"

namespace Game::UI {

/// A row of tabs of which one is selected.
class TabGroup : public MonoBehaviour {
 public:
  Event<int> SelectionChanged;

  /// Adds one tab for each item.
  template <class T>
  void SetUp(const std::vector<T>& items) {
    for (const T& item : items) AddTab(item);
  }

  Tab* SelectedTab() const;
  void SetSelectedTab(const Tab* selected);
  /// -1 while none is.
  int Selected() const { return IndexOf(SelectedTab()); }
  /// Announces the index even if it was selected already.
  void SetSelected(int index);

 protected:
  void Describe(Fields& fields) override;

 private:
  void AddTab(const std::any& model);
  int IndexOf(const Tab* tab) const;

  Template<Tab> _tabPrefab;
  Ref<Transform> _container;
  std::vector<Ref<Tab>> _tabs;
};

}  // namespace Game::UI
