#pragma once

#include "foundation/panels/ui_manager.h"

namespace Core {

/// A show-hidable that a `UIManager` collects.
class Panel : public ShowHidable {
 public:
  Ref<UIManager> Manager() const { return _manager; }
  void SetManager(UIManager* manager) { _manager = manager; }

  /// A panel of `manager`; without one, of this panel's own manager or else of any.
  template <class T>
  T* GetPanel(const UIManager* manager = nullptr) const {
    if (manager) return manager->GetPanel<T>();
    T* sibling = _manager ? _manager->GetPanel<T>() : nullptr;
    return sibling ? sibling : UIService::GetPanel<T>();
  }

 private:
  Ref<UIManager> _manager;
};

}  // namespace Core
