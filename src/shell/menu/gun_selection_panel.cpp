/*
 * Runs the weapon menu around a carousel that holds only a few live tiles. A filter picks the
 * active guns, the carousel is rebuilt from them, and each change of selection updates the
 * preview, the labels and the saved weapon. Tapping a tile lends its weapon to the build scene
 * through GameManager, and OnShow hands it back to the tile with the same id. Tabs and dropdown
 * both lead to ChangeFilter, which keeps the two in step.
 */
#include "shell/menu/gun_selection_panel.h"

#include <algorithm>

#include <fmt/core.h>

#include "ads/ads_manager.h"
#include "engine/application.h"
#include "engine/assets/fields.h"
#include "foundation/saves/pref_manager.h"
#include "interaction/camera/camera_controller.h"
#include "shell/locks/global_handler.h"
#include "shell/locks/item_unlock_handler.h"
#include "shell/menu/ui_manager.h"
#include "shell/panels/links.h"
#include "shell/panels/pop_up_panel.h"
#include "shell/scenes/game_manager.h"
#include "weapons/catalogue/weapons_manager.h"

namespace {

// These keys name saved preferences; changing one loses the choice that players have stored under
// it.
constexpr const char* kFilterKey = "LastSavedFilterIndex";
constexpr const char* kWeaponKey = "LastOrCurrentSelectGunId1.0";
constexpr int kLiveTiles = 3;
constexpr float kZoomOutTime = 0.4f;

const WeaponInfos& EntryOf(const WeaponTileUI& tile) { return tile.GetWeaponInfos()->Infos(); }

void RemoveTile(Ref<ActivableTileUI> tile) {
  // The id is read from the tile, so the weapon has to be removed before the tile is destroyed.
  WeaponsManager::Instance()->Remove(EntryOf(*tile.As<WeaponTileUI>()).Id());
  Destroy(&tile->GetGameObject());
}

PopUpPanel::Answer OnYes(void (*action)()) {
  return [action](bool yes) {
    if (yes) action();
  };
}

}  // namespace

void GunSelectionPanel::SetCurrentTile(WeaponTileUI* tile) {
  // The old preview is switched off only when another tile takes over; a null tile just clears the
  // reference. If the same tile is passed again its preview goes off here, and OnSelectionChanged
  // switches it back on.
  if (tile && _currentTile) _currentTile->ActivatePreview(false);
  _currentTile = tile;
}

void GunSelectionPanel::SetCurrentFilterIndex(int index) {
  _currentFilterIndex = index;
  PrefManager::SetInt(kFilterKey, index);
}

void GunSelectionPanel::RefreshForGunDetails() {
  _gunNameTxt->SetText(_currentTile ? EntryOf(*_currentTile).Name() : "");
  // With nothing in focus the name is blank and the video group hidden; there is no entry to read
  // the rest from.
  if (!_currentTile) return _watchVideoGroup->SetActive(false);
  const WeaponInfos& entry = EntryOf(*_currentTile);
  const bool locked = GlobalHandler::IsItemLocked(entry);
  _selectLockedGun->SetText(locked ? "WATCH AD TO UNLOCK" : "SELECT GUN");
  _watchVideoGroup->SetActive(locked && entry.GetLockDetails().hasVideoUnLock);
  // Reads as watched/needed: one video seen out of three gives "1/3".
  _watchVideoTxt->SetText(fmt::format("{}/{}", GlobalHandler::WatchedVideoCountForItem(entry),
                                      entry.GetLockDetails().unLockVideoCount));
}

void GunSelectionPanel::OnClickNext() {
  if (!IsLeaving()) _controller->Next();
}

void GunSelectionPanel::OnClickPrevious() {
  if (!IsLeaving()) _controller->Previous();
}

void GunSelectionPanel::OnClickWatchVideo() {
  // Needs a tile in focus. The handler is a temporary, which is fine because the callback and the
  // item's details are copied into the offer.
  ItemUnlockHandler().UnlockWithVideoAds(EntryOf(*_currentTile),
                                         [self = Ref<GunSelectionPanel>(this)](bool) {
                                           // The panel may be destroyed while the ad plays, so the
                                           // reference is tested first.
                                           if (self) self->RefreshForGunDetails();
                                         });
}

void GunSelectionPanel::MoreApps() {
  GetPanel<PopUpPanel>()->ShowAsConfirmation("MORE APPS", "CHECK OUR OTHER GAMES?",
                                             OnYes(Links::OpenMoreApps));
}

void GunSelectionPanel::ShowInfoPanel() {
  GetPanel<PopUpPanel>()->ShowInfoPanel("INFO", "Version " + Application::Version(), {}, true,
                                        Links::OpenPrivacyPolicy);
}

void GunSelectionPanel::RateUs() {
  GetPanel<PopUpPanel>()->ShowForRateOnStore(OnYes(Links::OpenStorePage));
}

void GunSelectionPanel::OnShow() {
  // The lender is among the live tiles; asking the buffer for it would move the window off the
  // focus.
  const Ref<Weapon> weapon = GameManager::MenuDetails().TransferWeapon;
  for (WeaponTileUI* tile : _content->GetGameObject().GetComponentsInChildren<WeaponTileUI>()) {
    // The weapon goes back to the tile with its id. On a showing with nothing lent, the reference
    // is null and no tile is touched.
    if (weapon && EntryOf(*tile).Id() == weapon->Id()) tile->SetTheTransferGun(*weapon);
  }
  // Lending took the weapon out of its preview, without which a saber is a bare hilt.
  if (_currentTile) _currentTile->ActivatePreview(true);
  CameraController& camera = *CameraController::Instance();
  camera.ChangeSizeTo(camera.NormalOrthographicSize(), CurveTransition::EaseInAndOut, kZoomOutTime);
}

void GunSelectionPanel::Describe(Fields& fields) {
  Panel::Describe(fields);
  fields.Add("_tilePrefab", _tilePrefab);
  fields.Add("_content", _content);
  fields.Add("_nextBtn", _nextBtn);
  fields.Add("_prevBtn", _prevBtn);
  fields.Add("_controller", _controller);
  fields.Add("_categoryDropDown", _categoryDropDown);
  fields.Add("_categoryTabGroup", _categoryTabGroup);
  fields.Add("_gunNameTxt", _gunNameTxt);
  fields.Add("_watchVideoTxt", _watchVideoTxt);
  fields.Add("_selectLockedGun", _selectLockedGun);
  fields.Add("_watchVideoGroup", _watchVideoGroup);
  fields.Add("_padding", _padding);
  fields.Add("_spacing", _spacing);
  fields.Watch("WeaponId", [this] { return _currentTile ? EntryOf(*_currentTile).Id() : ""; });
}

void GunSelectionPanel::DescribeActions(Actions& actions) {
  Panel::DescribeActions(actions);
  actions.Add("OnClickNext", [this] { OnClickNext(); });
  actions.Add("OnClickPrevious", [this] { OnClickPrevious(); });
  actions.Add("OnClickWatchVideo", [this] { OnClickWatchVideo(); });
  actions.Add("MoreApps", [this] { MoreApps(); });
  actions.Add("ShowInfoPanel", [this] { ShowInfoPanel(); });
  actions.Add("RateUs", [this] { RateUs(); });
}

void GunSelectionPanel::OnCreate() {
  Panel::OnCreate();
  // Listens under the name of its own scene; OnDestroy takes the listener away again.
  AddictiveSceneManager::Instance()->RegisterListener(this, GetGameObject().SceneName());
}

void GunSelectionPanel::OnFirstFrame() {
  // Must come before StoredFilterIndex, which tries the stored filter on this list.
  _guns = WeaponsManager::Instance()->Weapons();
  std::vector<std::string> names;
  for (const WeaponFilterOption& option : _filterOptions) names.push_back(option.Name());
  _categoryDropDown->SetOptions(names);
  _categoryTabGroup->SetUp(_filterOptions);
  _categoryDropDown->ValueChanged.Add(this, &GunSelectionPanel::OnCategoryDropdownChanged);
  _categoryTabGroup->SelectionChanged.Add(this,
                                          &GunSelectionPanel::CategoryTabGroupOnSelectionChanged);
  // _currentFilterIndex is still -1 here, so even index 0 counts as a change and the first
  // carousel gets built.
  ChangeFilter(StoredFilterIndex());

  // Only from here on, so that filling the carousel has not overwritten the stored weapon.
  _controller->SelectionChanged.Add(this, &GunSelectionPanel::OnSelectionChanged);
  // A stored weapon that the filter does not contain gives -1, which becomes the first tile.
  if (!_activeGuns.empty()) _controller->SetSelectionTileIndex(std::max(StoredWeaponIndex(), 0));
}

void GunSelectionPanel::OnDestroy() {
  // The manager may already be gone when this panel is destroyed, hence the test.
  if (const auto scenes = AddictiveSceneManager::Instance()) scenes->UnRegisterListener(this);
}

int GunSelectionPanel::StoredFilterIndex() const {
  const int index = PrefManager::GetInt(kFilterKey);
  const bool listed = index >= 0 && index < static_cast<int>(_filterOptions.size());
  // Falls back to 0, the "All" filter, when the stored index is out of range or its filter would
  // leave no guns.
  return listed && !_filterOptions[static_cast<size_t>(index)].Filter(_guns).empty() ? index : 0;
}

int GunSelectionPanel::StoredWeaponIndex() const {
  const std::string id = PrefManager::GetString(kWeaponKey);
  const auto found = std::find_if(_activeGuns.begin(), _activeGuns.end(),
                                  [&](const WeaponInfos& entry) { return entry.Id() == id; });
  return found == _activeGuns.end() ? -1 : static_cast<int>(found - _activeGuns.begin());
}

void GunSelectionPanel::ChangeFilter(int index) {
  // Also ends the echo: selecting a tab below raises SelectionChanged, which calls back into this
  // method with the index that is already current.
  if (index == _currentFilterIndex) return;
  // While the panel fades out the filter stays, but the lines below still run and put the controls
  // back. If tab 2 is tapped while filter 0 is current, tab and dropdown both return to 0.
  if (!IsLeaving()) {
    _activeGuns = _filterOptions.at(static_cast<size_t>(index)).Filter(_guns);
    RebuildCarousel();
    // Has to be set before the tab is selected, or the nested call would not see the index as
    // current and would rebuild again.
    SetCurrentFilterIndex(index);
  }
  if (_categoryTabGroup->Selected() != _currentFilterIndex)
    _categoryTabGroup->SetSelected(_currentFilterIndex);
  _categoryDropDown->SetValue(_currentFilterIndex);
}

void GunSelectionPanel::RebuildCarousel() {
  // RemoveTile removes weapons by id alone, so the old tiles go before new ones for the same guns
  // can be made.
  if (_controller->Buffer()) _controller->Buffer()->Clear();
  _controller->SetBuffer(std::make_unique<SelectionController::TileBuffer>(
      static_cast<int>(_activeGuns.size()), kLiveTiles,
      [this](int index) { return CreateTile(index); }, RemoveTile));
  // An empty carousel has no tile to select, so the labels and buttons are brought up to date
  // directly.
  if (_controller->Size() == 0) OnSelectionChanged(nullptr);
}

Ref<ActivableTileUI> GunSelectionPanel::CreateTile(int index) {
  const std::string id = _activeGuns.at(static_cast<size_t>(index)).Id();
  const Ref<WeaponTileUI> tile = Instantiate(_tilePrefab, _content);
  tile->GetGameObject().SetName("Tile_" + id);
  RectTransform& rect = tile->GetRect();
  // The place comes from the index alone, as the neighbours may not exist. With a padding of 100
  // and a spacing of 300, index 2 lies at 700.
  rect.SetAnchoredPosition(
      {_padding + _spacing * static_cast<float>(index), rect.AnchoredPosition().y});
  tile->Clicked.Add(this, &GunSelectionPanel::OnTileClicked);
  tile->SetWeaponInfos(WeaponsManager::Instance()->Get(id));
  return tile;
}

// A null tile means an empty carousel. The saved weapon id is then left alone, so the last real
// choice is still remembered.
void GunSelectionPanel::OnSelectionChanged(IActivableTileUI* tile) {
  SetCurrentTile(dynamic_cast<WeaponTileUI*>(tile));
  if (_currentTile) {
    _currentTile->ActivatePreview(true);
    PrefManager::SetString(kWeaponKey, EntryOf(*_currentTile).Id());
  }
  RefreshForGunDetails();
  _nextBtn->SetInteractable(_controller->HasNext());
  _prevBtn->SetInteractable(_controller->HasPrevious());
}

void GunSelectionPanel::OnTileClicked(WeaponTileUI& tile) {
  // A tap counts only when the panel is fully shown, the menu accepts input and the carousel
  // stands still; otherwise a weapon could be lent in the middle of a transition.
  const bool atRest = CurrentShowState() == ShowState::Show &&
                      GunSelection::UIManager::Instance()->Interactable() &&
                      !_controller->IsAnimating();
  const bool locked = _currentTile && GlobalHandler::IsItemLocked(EntryOf(*_currentTile));
  if (!atRest || locked || !tile.GetWeapon()) return;

  Zentar::Ads::AdsManager::Instance()->ShowBannerOnceLoaded();
  const Ref<Weapon> weapon = tile.GetTransferGun();
  // The details are stored before the build scene is shown, so that they are there when it starts.
  // OnShow reads the same record to take the weapon back.
  GameManager::SetBuildLoadGunDetails({weapon->Id(), weapon});
  AddictiveSceneManager::Instance()->Show(SceneNames::kBuild);
}
