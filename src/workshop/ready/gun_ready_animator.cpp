#include "workshop/ready/gun_ready_animator.h"

#include "engine/routines/waits.h"
#include "weapons/ammunition/magazine_holder.h"
#include "weapons/simulators/gun_auto_simulator.h"
#include "workshop/flow/weapon_preparation.h"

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
  const Ref<Gun> gun = GetGun();
  // A revolver, a launcher or a gun on safe may never be ready to load.
  co_await WeaponPreparation::WaitPatiently([simulator] { return simulator->CanLoad(); });
  if (!simulator->CanLoad()) co_return;
  gun->SetInteraction(true);
  simulator->Load();
  while (simulator->IsBusy()) co_await NextFrame();
  co_await WeaponPreparation::WaitPatiently(
      [simulator, gun] { return simulator->CanLoad() && !gun->IsInTransition(); });
}

}  // namespace Build
