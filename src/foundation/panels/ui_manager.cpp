/*
 * Gathers panels into their `UIManager` and keeps the list of managers that `UIService` searches.
 * `OnCreate` fills the panel list, points each panel back at its manager and then registers the
 * manager; `OnDestroy` takes it off the list.
 */
#include "foundation/panels/ui_manager.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/shared.h"
#include "foundation/panels/panel.h"

namespace Core {

namespace {

struct Registry {
  std::vector<Ref<UIManager>> managers;
};

template <class T>
bool Holds(const std::vector<Ref<T>>& list, const T* wanted) {
  return std::find(list.begin(), list.end(), wanted) != list.end();
}

}  // namespace

void UIManager::Describe(Fields& fields) { fields.Add("panels", panels); }

void UIManager::OnCreate() {
  for (Panel* panel : GetGameObject().GetComponentsInChildren<Panel>(Inactive::Include)) {
    // Panels listed in the described field keep their place at the front, which matters because
    // `GetPanel` returns the first match.
    if (!Holds(panels, panel)) panels.push_back(panel);
  }
  for (Panel* panel : panels) {
    if (panel) panel->SetManager(this);
  }
  UIService::RegisterUIManagerIfNotAlready(this);
}

void UIManager::OnDestroy() { UIService::RemoveUIManager(this); }

const std::vector<Ref<UIManager>>& UIService::Managers() { return Shared<Registry>().managers; }

void UIService::RegisterUIManager(UIManager* manager) {
  if (Holds(Managers(), manager)) throw InvalidOperation();
  Shared<Registry>().managers.push_back(manager);
}

void UIService::RegisterUIManagerIfNotAlready(UIManager* manager) {
  if (!Holds(Managers(), manager)) RegisterUIManager(manager);
}

void UIService::RemoveUIManager(UIManager* manager) {
  // Entries whose manager has gone are cleared out as well.
  std::erase_if(Shared<Registry>().managers,
                [manager](const UIManager* listed) { return !listed || listed == manager; });
}

}  // namespace Core
