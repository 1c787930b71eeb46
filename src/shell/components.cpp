#include "shell/components.h"

#include "engine/scene/component_registry.h"
#include "shell/loading_screens/loading.h"
#include "shell/loading_screens/screen_manager.h"
#include "shell/loading_screens/simple_progress_bar.h"
#include "shell/locks/lockable_button.h"
#include "shell/panels/confirmation_pop_up.h"
#include "shell/panels/info_panel.h"
#include "shell/panels/loading_panel.h"
#include "shell/panels/pop_up_panel.h"
#include "shell/panels/settings_panel.h"
#include "shell/panels/shared_ui_manager.h"
#include "shell/reminders/notification_manager.h"
#include "shell/review/reviewer.h"
#include "shell/scenes/addictive_scene_manager.h"
#include "shell/scenes/game_manager.h"
#include "shell/scenes/load_the_game.h"
#include "shell/scenes/scene_loader.h"

void RegisterShellComponents() {
  RegisterComponent<AddictiveSceneManager>("AddictiveSceneManager");
  RegisterComponent<ConfirmationPopUp>("ConfirmationPopUp");
  RegisterComponent<GameManager>("GameManager");
  RegisterComponent<InfoPanel>("InfoPanel");
  RegisterComponent<LoadTheGame>("LoadTheGame");
  RegisterComponent<Loading>("Loading");
  RegisterComponent<LoadingPanel>("LoadingPanel");
  RegisterComponent<LoadingSceneManager>("LoadingSceneManager");
  RegisterComponent<LockableButton>("LockableButton");
  RegisterComponent<NotificationManager>("NotificationManager");
  RegisterComponent<PopUpPanel>("PopUpPanel");
  RegisterComponent<Reviewer>("Reviewer");
  RegisterComponent<SceneLoader>("SceneLoader");
  RegisterComponent<ScreenManager>("ScreenManager");
  RegisterComponent<SettingsPanel>("SettingsPanel");
  RegisterComponent<SharedUIManager>("SharedUIManager");
  RegisterComponent<SimpleProgressBar>("SimpleProgressBar");
}
