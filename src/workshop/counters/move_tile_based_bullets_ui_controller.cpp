/*
 * Animates the tiles of a row by moving each about a resting place noted in ResetController. Each
 * operation on a tile goes through TakeOver, which stops its earlier motion and gives back that
 * place, so a tile caught in mid-flight still returns to the right spot. ResetController has to
 * run once the new tiles are laid out and before any of them is changed, because a tile without a
 * slot makes the lookup throw.
 */
#include "workshop/counters/move_tile_based_bullets_ui_controller.h"

#include "engine/routines/waits.h"
#include "foundation/routines/simple_coroutine.h"
#include "workshop/counters/tile_based_bullets_ui.h"

namespace Build {
namespace {

constexpr Vec2 kJump{0, 80};
constexpr Vec2 kDrop{0, -200};
constexpr float kFallDelay = 0.2f;
// Whole moves a second.
constexpr float kFlightSpeed = 4;
// At this speed a reloaded tile is home after 1/8 = 0.125 seconds.
constexpr float kReloadSpeed = 8;

}  // namespace

void MoveTileBasedBulletsUIController::ResetController() {
  StopAllRoutines();
  _slots.clear();
  for (const BulletTileUI* tile : Target->Tiles()) {
    _slots[tile].anchor = tile->GetRect().AnchoredPosition();
  }
}

void MoveTileBasedBulletsUIController::ResetTile(BulletTileUI& tile) {
  tile.GetGameObject().SetActive(true);
  tile.SetShooted(false);
  tile.GetRect().SetAnchoredPosition(TakeOver(tile).anchor);
}

void MoveTileBasedBulletsUIController::MarkAsShooted(BulletTileUI& tile) {
  tile.GetRect().SetAnchoredPosition(TakeOver(tile).anchor + kDrop);
  tile.SetShooted(true);
  tile.GetGameObject().SetActive(false);
}

void MoveTileBasedBulletsUIController::Fired(BulletTileUI& tile) {
  Slot& slot = TakeOver(tile);
  slot.motion = StartRoutine(JumpAndFall(&tile, slot.anchor));
}

void MoveTileBasedBulletsUIController::ReloadTile(BulletTileUI& tile) {
  ResetTile(tile);
  // The spin of the last shot is undone here, since ResetTile leaves the rotation alone.
  tile.GetTransform().SetLocalRotation(Quat());
  Slot& slot = TakeOver(tile);
  const auto slide = [rect = Ref<RectTransform>(&tile.GetRect()), anchor = slot.anchor](float n) {
    rect->SetAnchoredPosition(Lerp(anchor + kDrop, anchor, n));
  };
  slot.motion = StartRoutine(SimpleCoroutine::MoveTowardsEnumerator(0, 1, slide, {}, kReloadSpeed));
}

auto MoveTileBasedBulletsUIController::TakeOver(const BulletTileUI& tile) -> Slot& {
  Slot& slot = _slots.at(&tile);
  slot.motion.Stop();
  return slot;
}

Routine MoveTileBasedBulletsUIController::JumpAndFall(Ref<BulletTileUI> tile, Vec2 anchor) {
  const Quat start = tile->GetTransform().LocalRotation();
  const Quat end = AngleAxis(static_cast<float>(_spins.Range(0, 360)), kForward);
  for (float time = Time::Delta();; time += Time::Delta()) {
    const float risen = time * kFlightSpeed;
    // Negative until 0.2 seconds have passed; the fall then takes 1/4 second, so the tile is gone
    // at about 0.45.
    const float fallen = (time - kFallDelay) * kFlightSpeed;
    tile->GetTransform().SetLocalRotation(Lerp(start, end, risen));
    tile->GetRect().SetAnchoredPosition(
        anchor + (fallen > 0 ? Lerp(kJump, kDrop, fallen) : Lerp(Vec2(0), kJump, risen)));
    if (fallen >= 1) break;
    co_await NextFrame();
  }
  tile->GetGameObject().SetActive(false);
}

}  // namespace Build
