/*
 * Wraps a derived class's initialisation routine so that the flag is set only after it ends; from
 * then on `Init` does nothing.
 */
#include "foundation/bases/i_mono_behaviour.h"

#include "engine/assets/fields.h"

void IMonoBehaviour::Init() {
  if (!_initialized) _initialization = StartRoutine(Initialize());
}

void IMonoBehaviour::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Watch("Initialized", _initialized);
}

Routine IMonoBehaviour::Initialize() {
  co_await OnInitEnumerator();
  _initialized = true;
}
