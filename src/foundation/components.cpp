#include "foundation/components.h"

#include "engine/scene/component_registry.h"
#include "foundation/assets/bundle_manager.h"
#include "foundation/routines/late_call.h"
#include "foundation/routines/simple_coroutine.h"

void RegisterFoundationComponents() {
  RegisterComponent<BundleManager>("BundleManager");
  RegisterComponent<LateCall>("LateCall");
  RegisterComponent<SimpleCoroutine>("SimpleCoroutine");
}
