#pragma once

#include <vector>

#include "foundation/bases/singleton.h"
#include "foundation/panels/show_hidable.h"

namespace Core {

class Panel;

/// Collects the panels below it, hidden ones too, so that code can find them by class.
class UIManager : public Component {
 public:
  const std::vector<Ref<Panel>>& Panels() const { return panels; }

  /// The first panel that is a `T`, or null.
  template <class T>
  T* GetPanel() const {
    for (const Ref<Panel>& panel : panels) {
      if (T* match = panel.As<T>()) return match;
    }
    return nullptr;
  }

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDestroy() override;

  std::vector<Ref<Panel>> panels;
};

/// The live managers, in the order they registered.
namespace UIService {

const std::vector<Ref<UIManager>>& Managers();
/// Throws for a manager that is registered already.
void RegisterUIManager(UIManager* manager);
void RegisterUIManagerIfNotAlready(UIManager* manager);
void RemoveUIManager(UIManager* manager);

/// The first panel of any manager that is a `T`, or null.
template <class T>
T* GetPanel() {
  for (const UIManager* manager : Managers()) {
    if (T* match = manager ? manager->GetPanel<T>() : nullptr) return match;
  }
  return nullptr;
}

}  // namespace UIService

/// A manager of which one instance lives for the whole run.
template <class T>
class SingletonUIManager : public UIManager, public FirstInstance<T> {
 public:
  /// The instance's first panel that is a `Wanted`, or null.
  template <class Wanted>
  static Wanted* Panel() {
    const Ref<T> instance = FirstInstance<T>::Instance();
    return instance ? instance->template GetPanel<Wanted>() : nullptr;
  }

 protected:
  void OnCreate() override {
    if (!FirstInstance<T>::Claim(static_cast<T&>(*this))) return;
    UIManager::OnCreate();
    OnInit();
  }

  virtual void OnInit() {}
};

}  // namespace Core
