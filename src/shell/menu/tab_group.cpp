/*
 * Creates a tab per model and keeps one selected. A tap goes through SetSelected, which updates
 * the tabs first and then raises SelectionChanged, so listeners already see the new selection.
 */
#include "shell/menu/tab_group.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Game::UI {

Tab* TabGroup::SelectedTab() const {
  for (Tab* tab : _tabs) {
    if (tab->Selected()) return tab;
  }
  return nullptr;
}

void TabGroup::SetSelectedTab(const Tab* selected) {
  // Visits every tab, which also clears the previous one; null deselects them all.
  for (Tab* tab : _tabs) tab->SetSelected(tab == selected);
}

void TabGroup::SetSelected(int index) {
  // An index outside the row, -1 included, makes at() throw before anything is announced.
  SetSelectedTab(_tabs.at(static_cast<size_t>(index)));
  SelectionChanged.Raise(index);
}

void TabGroup::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_tabPrefab", _tabPrefab);
  fields.Add("_container", _container);
  fields.Watch("Selected", [this] { return Selected(); });
}

void TabGroup::AddTab(const std::any& model) {
  const Ref<Tab> tab = Instantiate(_tabPrefab, _container);
  tab->Clicked.Add(this, [this](Tab& clicked) { SetSelected(IndexOf(&clicked)); });
  tab->SetModelObject(model);
  _tabs.push_back(tab);
}

int TabGroup::IndexOf(const Tab* tab) const {
  const auto found = std::find(_tabs.begin(), _tabs.end(), tab);
  return found == _tabs.end() ? -1 : static_cast<int>(found - _tabs.begin());
}

}  // namespace Game::UI
