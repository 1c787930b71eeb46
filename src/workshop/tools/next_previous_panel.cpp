/*
 * Lets the player move to the weapon before or after the current one in the catalogue. The list is
 * copied once on creation; button states and clicks both go through the same neighbour search, and
 * a step reloads the scene.
 */
#include "workshop/tools/next_previous_panel.h"

#include "engine/scene/scenes.h"
#include "shell/scenes/game_manager.h"
#include "weapons/catalogue/guns_scriptable.h"
#include "workshop/flow/level_manager.h"

namespace Build::SetUp {

void NextPreviousPanel::Describe(Fields& fields) {
  Panel::Describe(fields);
  fields.Add("_previousBtn", _previousBtn);
  fields.Add("_nextBtn", _nextBtn);
}

void NextPreviousPanel::OnCreate() {
  Panel::OnCreate();
  _previousBtn->Clicked.Add(this, &NextPreviousPanel::OnClickPrevious);
  _nextBtn->Clicked.Add(this, &NextPreviousPanel::OnClickNext);
  _guns = GunsScriptable::Default()->Entries();
}

void NextPreviousPanel::OnFrame() {
  // Asked again in each frame, so the buttons follow the workshop's weapon.
  _previousBtn->SetInteractable(Neighbour(-1) != nullptr);
  _nextBtn->SetInteractable(Neighbour(1) != nullptr);
}

const WeaponInfos* NextPreviousPanel::Neighbour(int places) const {
  const Weapon* weapon = LevelManager::Instance()->GetWeapon();
  const int count = static_cast<int>(_guns.size());
  for (int i = 0; weapon && i < count; ++i) {
    // There is no wrapping round: with 3 entries, one place on from index 2 is 3, which is out of
    // range and gives null.
    const int next = i + places;
    if (_guns[i].Id() == weapon->Id() && next >= 0 && next < count) return &_guns[next];
  }
  return nullptr;
}

void NextPreviousPanel::Step(int places) {
  const WeaponInfos* entry = Neighbour(places);
  if (!entry) return;
  // Set before the load, so that the new scene can find its weapon.
  GameManager::SetBuildLoadGunDetails({entry->Id(), nullptr});
  Scenes::Load(std::string(GetGameObject().SceneName()));
}

}  // namespace Build::SetUp
