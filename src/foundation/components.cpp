/*
 * Enters the foundation's component classes in the engine's component registry, each under a
 * string name.
 */
#include "foundation/components.h"

#include "engine/scene/component_registry.h"
#include "foundation/assets/bundle_manager.h"
#include "foundation/bases/mono_behaviour.h"
#include "foundation/coins/coins_text.h"
#include "foundation/coins/resource_manager.h"
#include "foundation/helpers/addressable_gun_test.h"
#include "foundation/helpers/analytic_manager.h"
#include "foundation/helpers/audio_manager.h"
#include "foundation/helpers/collider_button.h"
#include "foundation/helpers/content_transform.h"
#include "foundation/helpers/follower.h"
#include "foundation/helpers/fps_counter_new.h"
#include "foundation/helpers/positioner_depend_object.h"
#include "foundation/helpers/random_anim_time.h"
#include "foundation/helpers/spinners.h"
#include "foundation/panels/panel.h"
#include "foundation/panels/show_hidable.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/routines/late_call.h"
#include "foundation/routines/simple_coroutine.h"
#include "foundation/saves/data_manager.h"
#include "foundation/saves/scene_persistant_transform.h"

// Each name is the C++ class name with `::` written as a dot. The lines are sorted by name in byte
// order, where capitals come before small letters, so "FPSCounterNew" precedes "Follower".
void RegisterFoundationComponents() {
  RegisterComponent<AddressableGunTest>("AddressableGunTest");
  RegisterComponent<AnalyticManager>("AnalyticManager");
  RegisterComponent<AudioManager>("AudioManager");
  // Derives from `UpdateRotation` but is registered in its own right, since it has its own default
  // speed and describes that field as "_speed" rather than "speed".
  RegisterComponent<AutoRotation>("AutoRotation");
  RegisterComponent<BundleManager>("BundleManager");
  RegisterComponent<CoinsText>("CoinsText");
  RegisterComponent<ColliderButton>("ColliderButton");
  RegisterComponent<ContentTransform>("ContentTransform");
  RegisterComponent<Core::Panel>("Core.Panel");
  RegisterComponent<Core::UIManager>("Core.UIManager");
  RegisterComponent<DataManager>("DataManager");
  RegisterComponent<FPSCounterNew>("FPSCounterNew");
  RegisterComponent<Follower>("Follower");
  RegisterComponent<Game::MonoBehaviour>("Game.MonoBehaviour");
  // Code also adds this one directly: `ShowHidable` creates one for each animation it waits on.
  RegisterComponent<LateCall>("LateCall");
  RegisterComponent<PositionerDependObject>("PositionerDependObject");
  RegisterComponent<RandomAnimTime>("RandomAnimTime");
  RegisterComponent<ResourceManager>("ResourceManager");
  RegisterComponent<ScenePersistantTransform>("ScenePersistantTransform");
  // The base class of `Core::Panel`, registered too so that it can be used without a manager.
  RegisterComponent<ShowHidable>("ShowHidable");
  RegisterComponent<SimpleCoroutine>("SimpleCoroutine");
  RegisterComponent<UpdateRotation>("UpdateRotation");
  // Declared beside `PositionerDependObject`, in whose header it is found.
  RegisterComponent<VortaEventEmitter>("VortaEventEmitter");
}
