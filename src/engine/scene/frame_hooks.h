#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Calls the per-frame hooks of the components that have them, in execution order.
class FrameHooks {
 public:
  /// Takes in a component that was just enabled. Its hooks begin at the next `RunFirstFrame`.
  void Wake(Component& component);
  /// Lets go of the destroyed components, before their memory is freed.
  void ForgetDestroyed();

  void RunFirstFrame();
  void RunFixedStep();
  void RunFrame();
  void RunLateFrame();

 private:
  using List = std::vector<Component*>;

  void Begin(Component& component);
  template <Component::Hook kHook>
  static void Run(const List& list);

  List _waking;
  List _beginning;
  List _fixedStep;
  List _frame;
  List _lateFrame;
};
