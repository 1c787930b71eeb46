/*
 * Builds a row of tiles for the full magazine and lets a controller show which of them are live.
 * The live tiles are the first ones, as many as the count allows, so shots empty the row from its
 * end and a reload fills it from its start. SetUp marks all tiles as shot and then calls Reload,
 * whose Refill routine brings back only tiles marked so.
 */
#include "workshop/counters/tile_based_bullets_ui.h"

#include <algorithm>

#include "engine/routines/waits.h"
#include "engine/scene/instantiate.h"

namespace Build {
namespace {
constexpr float kRefillInterval = 0.01f;
}

void TileBasedBulletsUI::SetUp(int maxBullets, int currentBullets, BulletTileUI::SpritePair sprites,
                               TileBaseBulletsUIControllerType controllerType, int space) {
  UpdateSetUp(maxBullets, currentBullets);
  _sprites = std::move(sprites);
  // Stops motions that may still hold the tiles destroyed next.
  if (_controller) _controller->StopAllRoutines();
  for (BulletTileUI* tile : std::exchange(_tiles, {})) Destroy(&tile->GetGameObject());

  _controller = FindController(controllerType);
  if (!_controller || _sprites.size() != 2) return;
  _controller->Target = this;
  MakeTiles(static_cast<float>(space));
  // Notes the resting places, so it follows MakeTiles and precedes the marking, which may move
  // tiles.
  _controller->ResetController();
  for (BulletTileUI* tile : _tiles) _controller->MarkAsShooted(*tile);
  Reload(currentBullets);
}

void TileBasedBulletsUI::Reload(int bullets) {
  SetCurrentBullets(bullets);
  for (size_t i = LiveTiles(); i < _tiles.size(); ++i) _controller->MarkAsShooted(*_tiles[i]);
  StopAllRoutines();
  StartRoutine(Refill());
}

void TileBasedBulletsUI::Fire() {
  if (_tiles.empty() || !CountsDown()) return;
  SetCurrentBullets(CurrentBullets() - 1);
  // With 8 rounds and 7 tiles, the first shot leaves 7 live and no tile falls; the next takes the
  // last tile, index 6.
  if (LiveTiles() == _tiles.size()) return;
  BulletTileUI& tile = *_tiles[LiveTiles()];
  tile.SetShooted(true);
  _controller->Fired(tile);
}

void TileBasedBulletsUI::Describe(Fields& fields) {
  BulletsUI::Describe(fields);
  fields.Add("_tileTemplate", _tileTemplate);
  fields.Add("_content", _content);
}

void TileBasedBulletsUI::OnLateFrame() {
  const float room = GetComponent<RectTransform>()->Size().x;
  const float row = _content->Size().x;
  // A row of 400 in a room of 300 is scaled by 0.75.
  _content->GetTransform().SetLocalScale(Vec3(row > room ? room / row : 1));
}

TileBasedBulletsUIController* TileBasedBulletsUI::FindController(
    TileBaseBulletsUIControllerType type) const {
  for (auto* controller : GetGameObject().GetComponentsInChildren<TileBasedBulletsUIController>()) {
    if (controller->Type() == type) return controller;
  }
  return nullptr;
}

void TileBasedBulletsUI::MakeTiles(float space) {
  const float height = _tileTemplate->GetRect().Size().y;
  const float width = _sprites[0]->Size().x * height / _sprites[0]->Size().y;
  float left = space;
  for (int i = 0; i < MaxBullets(); ++i, left += width + space) {
    const Ref<BulletTileUI> tile = Instantiate(_tileTemplate, &_content->GetTransform());
    tile->SetSprites(_sprites);
    tile->GetRect().SetSizeDelta({width, height});
    tile->GetRect().SetAnchoredPosition({left + width / 2, 0});
    _tiles.push_back(tile);
  }
  // Three tiles of width 10 with space 4 give 4 + 3 * 14 = 46, a gap at both ends included.
  _content->SetSizeDelta({left, height});
}

size_t TileBasedBulletsUI::LiveTiles() const {
  return static_cast<size_t>(std::clamp(CurrentBullets(), 0, static_cast<int>(_tiles.size())));
}

// The count is read afresh at each tile, because the gun may fire while the row fills.
Routine TileBasedBulletsUI::Refill() {
  for (size_t i = 0; i < LiveTiles(); ++i) {
    if (!_tiles[i]->Shooted()) continue;
    _controller->ReloadTile(*_tiles[i]);
    co_await Seconds(kRefillInterval);
  }
}

}  // namespace Build
