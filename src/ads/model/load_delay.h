#pragma once

#include "foundation/routines/simple_coroutine.h"

namespace Zentar::Ads {

/// Runs a provider's `load` after `seconds`, across scene loads, if the provider is still there.
template <class Provider>
void LoadAfter(float seconds, Provider* provider, void (Provider::*load)()) {
  const Ref<SimpleCoroutine> runner = SimpleCoroutine::Create();
  runner->GetGameObject().KeepAcrossLoads();
  runner->Delay(seconds, [provider = Ref<Provider>(provider), load] {
    if (provider) (provider.Get()->*load)();
  });
}

}  // namespace Zentar::Ads
