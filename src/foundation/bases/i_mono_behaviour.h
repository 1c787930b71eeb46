#pragma once

#include "foundation/bases/initializable.h"
#include "foundation/bases/mono_behaviour.h"

/// A behaviour whose initialisation is a routine.
class IMonoBehaviour : public Game::MonoBehaviour, public IInitializable {
 public:
  /// True once the routine has run to its end.
  bool Initialized() const override { return _initialized; }
  /// Whether the routine is under way: neither finished nor cut short.
  bool Initializing() const { return _initialization.IsRunning(); }
  /// A second call before the first has finished runs the routine again.
  void Init() override;

 protected:
  void Describe(Fields& fields) override;
  virtual Routine OnInitEnumerator() { return {}; }

 private:
  Routine Initialize();

  RoutineHandle _initialization;
  bool _initialized = false;
};
