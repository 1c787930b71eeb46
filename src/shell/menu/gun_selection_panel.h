#pragma once

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "foundation/panels/panel.h"
#include "shell/carousel/selection_controller.h"
#include "shell/carousel/weapon_tile_ui.h"
#include "shell/menu/filter_option.h"
#include "shell/menu/tab_group.h"
#include "shell/scenes/addictive_scene_manager.h"

/// The menu: fills the carousel with the weapons that pass the filter, lends the tapped one to the
/// workshop and takes it back. The filter and the weapon in focus are remembered between runs.
class GunSelectionPanel : public Core::Panel, public IAddictiveSceneListener {
 public:
  Ref<WeaponTileUI> CurrentTile() const { return _currentTile; }
  void SetCurrentTile(WeaponTileUI* tile);
  int CurrentFilterIndex() const { return _currentFilterIndex; }
  void SetCurrentFilterIndex(int index);
  /// Brings the name and the lock line up to date.
  void RefreshForGunDetails();

  void OnClickNext();
  void OnClickPrevious();
  void OnClickWatchVideo();
  void MoreApps();
  void ShowInfoPanel();
  void RateUs();
  void OnCategoryDropdownChanged(int index) { ChangeFilter(index); }
  void CategoryTabGroupOnSelectionChanged(int index) { ChangeFilter(index); }

  void OnShow() override;
  void OnHide() override {}

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  /// While the menu fades out the tiles must stay, for one of them has lent its weapon.
  bool IsLeaving() const { return CurrentShowState() == ShowState::HideAnimation; }
  int StoredFilterIndex() const;
  /// The place of the weapon last in focus among those that pass the filter, or -1.
  int StoredWeaponIndex() const;
  void ChangeFilter(int index);
  void RebuildCarousel();
  Ref<ActivableTileUI> CreateTile(int index);
  void OnSelectionChanged(IActivableTileUI* tile);
  void OnTileClicked(WeaponTileUI& tile);

  Template<WeaponTileUI> _tilePrefab;
  Ref<Transform> _content;
  Ref<Button> _nextBtn;
  Ref<Button> _prevBtn;
  Ref<SelectionController> _controller;
  Ref<Dropdown> _categoryDropDown;
  Ref<Game::UI::TabGroup> _categoryTabGroup;
  Ref<Text> _gunNameTxt;
  Ref<Text> _watchVideoTxt;
  Ref<Text> _selectLockedGun;
  Ref<GameObject> _watchVideoGroup;
  float _padding = 0;
  float _spacing = 0;

  const std::vector<WeaponFilterOption> _filterOptions = WeaponFilterOption::Every();
  std::vector<WeaponInfos> _guns;
  std::vector<WeaponInfos> _activeGuns;
  int _currentFilterIndex = -1;
  Ref<WeaponTileUI> _currentTile;
};
