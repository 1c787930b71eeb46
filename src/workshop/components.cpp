/*
 * Pairs each workshop component type with the text name it is registered under, in one function
 * that holds no other logic. Several of the types, such as BulletTileUI and NumberBasedBulletsUI,
 * come in through the headers of the classes that use them. The names are plain text that the
 * compiler does not compare with the types, so renaming a class leaves its registered name as it
 * was.
 */
#include "workshop/components.h"

#include "engine/scene/component_registry.h"
#include "workshop/builders/weapon_builder.h"
#include "workshop/counters/move_tile_based_bullets_ui_controller.h"
#include "workshop/counters/multi_bullets_ui.h"
#include "workshop/flow/level_manager.h"
#include "workshop/flow/ui_manager.h"
#include "workshop/panels/builders_panel.h"
#include "workshop/review/review_match_calculator.h"
#include "workshop/simulation/gun_simulation_panel.h"
#include "workshop/simulation/saber_simulation_panel.h"
#include "workshop/tools/color_tile_ui.h"
#include "workshop/tools/icon_creator.h"
#include "workshop/tools/next_previous_panel.h"
#include "workshop/tools/transparent_screen_shot.h"

// The using directive inside lets types of Build and of the global namespace be named alike.
void RegisterWorkshopComponents() {
  using namespace Build;
  RegisterComponent<LevelManager>("Build.LevelManager");
  RegisterComponent<UIManager>("Build.UIManager");
  RegisterComponent<GunSimulationPanel>("Build.GunSimulationPanel");
  RegisterComponent<SaberSimulationPanel>("Build.SaberSimulationPanel");

  // The abstract BulletsUI and TileBasedBulletsUIController are absent, since only concrete
  // classes can be created.
  RegisterComponent<BulletTileUI>("Build.BulletTileUI");
  RegisterComponent<FixedTileBasedBulletsUIController>("Build.FixedTileBasedBulletsUIController");
  RegisterComponent<MoveTileBasedBulletsUIController>("Build.MoveTileBasedBulletsUIController");
  RegisterComponent<MultiBulletsUI>("Build.MultiBulletsUI");
  RegisterComponent<NumberBasedBulletsUI>("Build.NumberBasedBulletsUI");
  RegisterComponent<TileBasedBulletsUI>("Build.TileBasedBulletsUI");

  // WeaponBuilder stands outside the Build namespace, so its name has no prefix.
  RegisterComponent<WeaponBuilder>("WeaponBuilder");
  RegisterComponent<AttachmentBuilder>("Build.AttachmentBuilder");
  RegisterComponent<SkinBuilder>("Build.SkinBuilder");
  RegisterComponent<AttachmentPanel>("AttachmentPanel");
  RegisterComponent<AttachmentTileUI>("AttachmentTileUI");
  RegisterComponent<BuildersPanel>("BuildersPanel");
  RegisterComponent<CounterButton>("CounterButton");
  RegisterComponent<ReviewMatchCalculator>("ReviewMatchCalculator");

  RegisterComponent<IconCreate>("IconCreate");
  RegisterComponent<IconCreator>("IconCreator");
  RegisterComponent<MaterialExplorer::ColorTileUI>("MaterialExplorer.ColorTileUI");
  RegisterComponent<SetUp::NextPreviousPanel>("Build.SetUp.NextPreviousPanel");
  RegisterComponent<TransparentScreenShot>("TransparentScreenShot");
}
