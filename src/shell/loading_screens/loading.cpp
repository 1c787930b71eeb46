/*
 * Loads a level in the background while a bar and a text follow its progress. Escape starts the
 * routine, which shows the screen and then copies the operation's progress into _loadProgress once
 * a frame until the load is done.
 */
#include "shell/loading_screens/loading.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/routines/waits.h"
#include "engine/scene/scenes.h"

Routine Loading::DisplayLoadingScreen(std::string lvl) {
  SetShown(true);
  ShowProgress();
  const auto operation = Scenes::LoadAsync(lvl);
  while (!operation->isDone) {
    // The cast drops the fraction, so a progress of 0.429 is shown as 42.
    _loadProgress = static_cast<int>(operation->progress * 100);
    ShowProgress();
    co_await NextFrame();
  }
}

void Loading::Describe(Fields& fields) {
  fields.Add("levelToLoad", levelToLoad);
  fields.Add("background", background);
  fields.Add("text", text);
  fields.Add("progressBar", progressBar);
}

void Loading::OnFrame() {
  if (Input::KeyDown(Key::Escape)) StartRoutine(DisplayLoadingScreen(levelToLoad));
}

void Loading::SetShown(bool shown) {
  background->SetActive(shown);
  text->SetEnabled(shown);
  progressBar->GetGameObject().SetActive(shown);
}

void Loading::ShowProgress() {
  // The percentage serves directly as the bar's width, so 42% is 42 units wide; the height is
  // kept.
  progressBar->SetSizeDelta({_loadProgress, progressBar->SizeDelta().y});
  text->SetText("Loading " + std::to_string(_loadProgress) + "%");
}
