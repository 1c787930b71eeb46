/*
 * Ties the shell's component types to string names in the engine's component registry, in one
 * function. Nothing here runs by itself: the types are registered only once
 * RegisterShellComponents is called, so that call has to come before anything looks one of them up
 * by name. The strings are independent of the C++ identifiers, so renaming a class leaves its
 * registered name as it was until the string is edited too.
 */
#include "shell/components.h"

#include "engine/scene/component_registry.h"
#include "shell/carousel/activable_tile_ui.h"
#include "shell/carousel/scale_with_camera.h"
#include "shell/carousel/selection_controller.h"
#include "shell/carousel/weapon_tile_ui.h"
#include "shell/loading_screens/loading.h"
#include "shell/loading_screens/screen_manager.h"
#include "shell/loading_screens/simple_progress_bar.h"
#include "shell/locks/lockable_button.h"
#include "shell/menu/gun_filter_tab.h"
#include "shell/menu/gun_selection_panel.h"
#include "shell/menu/tab_group.h"
#include "shell/menu/ui_manager.h"
#include "shell/panels/confirmation_pop_up.h"
#include "shell/panels/info_panel.h"
#include "shell/panels/loading_panel.h"
#include "shell/panels/pop_up_panel.h"
#include "shell/panels/save_warning.h"
#include "shell/panels/settings_panel.h"
#include "shell/panels/shared_ui_manager.h"
#include "shell/reminders/notification_manager.h"
#include "shell/review/reviewer.h"
#include "shell/scenes/addictive_scene_manager.h"
#include "shell/scenes/game_manager.h"
#include "shell/scenes/load_the_game.h"
#include "shell/scenes/scene_loader.h"
#include "shell/stats/slider_with_difference.h"
#include "shell/stats/stat_tile_ui.h"
#include "shell/stats/stats_panel.h"

// The entries are kept in plain character order of their names, with capitals before small
// letters, which is why "LoadTheGame" stands before "Loading" and "StatTileUI" before
// "StatsPanel".
void RegisterShellComponents() {
  RegisterComponent<AddictiveSceneManager>("AddictiveSceneManager");
  RegisterComponent<ConfirmationPopUp>("ConfirmationPopUp");
  // For a type inside a namespace the name spells out the whole path with dots in place of "::",
  // so Game::UI::GunFilterTab becomes "Game.UI.GunFilterTab". Tab, its base, is abstract and has
  // no entry; the concrete class is what gets registered.
  RegisterComponent<Game::UI::GunFilterTab>("Game.UI.GunFilterTab");
  RegisterComponent<Game::UI::TabGroup>("Game.UI.TabGroup");
  RegisterComponent<GameManager>("GameManager");
  RegisterComponent<GunSelection::UIManager>("GunSelection.UIManager");
  RegisterComponent<GunSelectionPanel>("GunSelectionPanel");
  RegisterComponent<InfoPanel>("InfoPanel");
  RegisterComponent<LoadTheGame>("LoadTheGame");
  RegisterComponent<Loading>("Loading");
  RegisterComponent<LoadingPanel>("LoadingPanel");
  RegisterComponent<LoadingSceneManager>("LoadingSceneManager");
  RegisterComponent<LockableButton>("LockableButton");
  RegisterComponent<MoreAppsTile>("MoreAppsTile");
  RegisterComponent<NotificationManager>("NotificationManager");
  RegisterComponent<PopUpPanel>("PopUpPanel");
  RegisterComponent<Reviewer>("Reviewer");
  RegisterComponent<SaveWarning>("SaveWarning");
  RegisterComponent<ScaleWithCamera>("ScaleWithCamera");
  RegisterComponent<SceneLoader>("SceneLoader");
  RegisterComponent<ScreenManager>("ScreenManager");
  RegisterComponent<SelectionController>("SelectionController");
  RegisterComponent<SettingsPanel>("SettingsPanel");
  RegisterComponent<SharedUIManager>("SharedUIManager");
  RegisterComponent<SimpleProgressBar>("SimpleProgressBar");
  RegisterComponent<SliderWithDifference>("SliderWithDifference");
  RegisterComponent<StatTileUI>("StatTileUI");
  RegisterComponent<StatsPanel>("StatsPanel");
  RegisterComponent<WeaponTileUI>("WeaponTileUI");
}
