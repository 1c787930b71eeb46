#include "workshop/ready/gun_ready_animator.h"

#include "engine/routines/waits.h"
#include "weapons/ammunition/magazine_holder.h"
#include "weapons/simulators/gun_auto_simulator.h"

namespace Build {
namespace {

constexpr float kFinalPause = 0.2f;

/// Ends also for a provider that takes nothing: a reload that works adds one round at least.
void Fill(SimpleBulletProviderHolder& holder) {
  const int capacity = holder.GetBulletProvider()->MaxBullets();
  for (int reloads = 0; reloads < capacity && holder.CurrentBullets() < capacity; ++reloads) {
    holder.LoadOnStart(IBulletProvider::kFullReload);
  }
}

}  // namespace

Routine GunReadyAnimator::DoAnimate() {
  const Ref<BulletProviderHolder> holder = GetGun()->GetBulletProviderHolder();
  if (const Ref<MagazineHolder> well = holder.As<MagazineHolder>()) {
    well->DropMagazine();
    // The state `Leaved` can't be waited for: a gun may send the magazine back in the same frame.
    while (well->CurrentState() == MagazineHolder::State::AutoMoving) co_await NextFrame();
  } else if (auto* tube = holder.As<SimpleBulletProviderHolder>()) {
    Fill(*tube);
  }
  co_await Load();
  GetGun()->SetInteraction(false);
  co_await EndOfFrame();
  co_await Seconds(kFinalPause);
}

Routine GunReadyAnimator::Load() {
  const Ref<GunAutoSimulator> simulator = GetComponent<GunAutoSimulator>();
  while (!simulator->CanLoad()) co_await NextFrame();
  GetGun()->SetInteraction(true);
  simulator->Load();
  while (simulator->IsBusy() || !simulator->CanLoad() || GetGun()->IsInTransition()) {
    co_await NextFrame();
  }
}

}  // namespace Build
