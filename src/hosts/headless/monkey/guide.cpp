/*
 * Drives the game's own buttons and pieces to reach a place or fire a gun. Visit() and FireGun()
 * repeat a small step through Persist() until it succeeds or patience runs out. Nothing is
 * remembered between steps: StepTowards() reads the current state afresh, closes what is in the
 * way, and then makes a move that suits the menu, the workshop or the other screens. TapFirst()
 * and Slide() turn a path into a touch, and do nothing if the piece is out of reach.
 */
#include "hosts/headless/monkey/guide.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/screen.h"
#include "hosts/headless/monkey/places.h"
#include "hosts/inspection/query.h"
#include "hosts/inspection/targets.h"
#include "weapons/guns/gun.h"
#include "weapons/revolver/revolver.h"
#include "weapons/revolver/revolver_hammer_holder.h"
#include "weapons/saber/saber.h"
#include "weapons/sniper/sniper_bolt_carrier.h"

namespace {

constexpr double kPause = 0.25;
constexpr double kPullSeconds = 0.5;
constexpr double kSettleSeconds = 2;
/// Strokes, in screen heights.
constexpr Vec2 kUpwards{0, 0.2f};
constexpr Vec2 kForwards{0.25f, 0};

// An empty answer differs from "true" and so counts as inactive.
bool IsActive(const std::string& path) { return ReadQuery(path + ".active") == "true"; }

}  // namespace

void Guide::Visit(const std::string& place) {
  Persist([&] { return StepTowards(place); });
}

void Guide::FireGun() {
  const auto gunOnBench = [] { return dynamic_cast<Gun*>(Places::WeaponOnBench()); };
  const std::string id = gunOnBench() ? gunOnBench()->Id() : Places::Weapons().front();
  Visit(id);
  struct : Tracked {
    bool heard = false;
  } shot;
  // Listening begins after the visit, so no earlier shot is counted.
  gunOnBench()->Fired.Add(&shot, [&shot] { shot.heard = true; });
  Persist([&] {
    if (StepTowards(id)) TryToFire(*gunOnBench());
    return shot.heard;
  });
}

void Guide::TryToFire(const Gun& gun) {
  // Each early return leaves the rest to a later call, which looks at the gun again.
  if (gun.IsInTransition()) return FinishGesture();
  if (gun.Reloading()) {
    TapFirst({"rocket-holder"});
    return Slide("feed/cover", {-kUpwards});
  }
  if (ReadQuery("hammer-mount/hammer:*.CurrentMode") == "Normal") TapFirst({"hammer-mount"});
  if (gun.IsOnSafe()) return void(TapFirst({"actions/mode"}));
  _player.Wait(kPause);
  _player.Drag(TargetPoint("gun-panel/fire"), {0, 0}, kPullSeconds);
  _player.WaitUntil([&] { return !gun.IsInTransition(); }, kSettleSeconds);
  _player.Wait(kPause);
  for (const char* button : {"actions/load", "gun-panel/reload"}) {
    if (TapFirst({button})) _player.Wait(kSettleSeconds);
  }
}

void Guide::Persist(const std::function<bool()>& step) {
  const double end = _player.SecondsPlayed() + Player::kPatience;
  while (!step()) {
    // Checked after a failed step, so a step that succeeds late still counts.
    if (_player.SecondsPlayed() > end) {
      throw std::runtime_error(fmt::format("after {} s the player is still at \"{}\", among:\n{}",
                                           Player::kPatience, Places::Current(), DescribeTree()));
    }
    _player.Wait(kPause);
  }
}

bool Guide::StepTowards(const std::string& place) {
  // A tap ends this step, since the screen may change under it; a panel that is up without a
  // button in reach is waited for.
  if (TapFirst({"CloseAd", "AcceptConsent", "loadingPanel/continue", "options/no",
                "settingsPanel/window/close", "category/list/items/All"}) ||
      IsActive("popUp") || IsActive("settingsPanel") || IsActive("loadingPanel")) {
    return false;
  }
  const std::string here = Places::Current();
  if (here == place) return true;

  if (const Weapon* weapon = Places::WeaponOnBench()) {
    StepInWorkshop(*weapon, place);
  } else if (here == Places::kMenu) {
    StepInMenu(place);
  } else if (place == Places::kMiniGame) {
    TapFirst({"card/play"});
  } else {
    TapFirst({"startPanel/back", "playPanel/back", "window/home"});
  }
  return false;
}

void Guide::StepInMenu(const std::string& place) {
  const std::vector<std::string> ids = Places::Weapons();
  const std::string shown = ReadQuery("menuPanel:*.WeaponId").value_or("");
  const auto wanted = std::find(ids.begin(), ids.end(), place);
  // Build mode and the mini-game are reached from the workshop, so for them any weapon will do.
  if (wanted == ids.end() || *wanted == shown) {
    TapFirst({"Tile_" + shown});
  } else if (ReadQuery("tabs:*.Selected") != "0") {
    TapFirst({"Tab_All"});
  } else {
    // The search stops short of the wanted weapon. With A, B, C in the list and C wanted, A is
    // found before it, so next; with A wanted and C shown, nothing is, so previous.
    TapFirst({std::find(ids.begin(), wanted, shown) == wanted ? "previousGun" : "nextGun"});
  }
}

void Guide::StepInWorkshop(const Weapon& weapon, const std::string& place) {
  // This button is tried even in the middle of a gesture; the others wait for the weapon to rest.
  if (place == Places::kBuildMode) {
    TapFirst({"controls/build"});
  } else if (weapon.IsInTransition()) {
    FinishGesture();
  } else if (place == Places::kMiniGame) {
    TapFirst({"controls/bounce"});
  } else if (place != weapon.Id() || IsActive("builders")) {
    TapFirst({"controls/back"});
  }
}

// All else comes to rest by itself.
void Guide::FinishGesture() {
  Weapon* weapon = Places::WeaponOnBench();
  if (const auto* saber = dynamic_cast<Saber*>(weapon)) {
    if (saber->CurrentState() == Saber::State::Boosted) TapFirst({"ignite", "wrist/hilt"});
  }
  if (const auto* revolver = dynamic_cast<Revolver*>(weapon)) {
    if (revolver->HammerHolder().CurrentState() == RevolverHammerHolder::State::Locked) {
      Slide(revolver->GetTriggerController()->GetGameObject(), {-kForwards});
    }
    Slide(revolver->GetRevolverBulletProviderHolder().GetGameObject(), {kUpwards});
  }
  const auto* gun = dynamic_cast<Gun*>(weapon);
  if (const auto* bolt = gun ? dynamic_cast<SniperBoltCarrier*>(gun->GetBoltCarrier()) : nullptr) {
    Slide(*bolt->GetLinearInteractionDetector()->TouchGo(), {kForwards, -kUpwards});
  }
}

void Guide::Slide(const GameObject& piece, std::initializer_list<Vec2> strokes) {
  const std::optional<Vec2> point = PointInReach(piece);
  if (!point) return;
  _player.Press(*point);
  // Both axes scale by the height, so a stroke keeps its angle on any screen: 0.25 is 180 pixels
  // at a height of 720. The finger stays down between strokes, which makes them one gesture.
  for (const Vec2& stroke : strokes) _player.Move(stroke * Screen::Size().y, kPause);
  _player.Release();
}

void Guide::Slide(const std::string& path, std::initializer_list<Vec2> strokes) {
  if (const GameObject* piece = FindObject(path)) Slide(*piece, strokes);
}

bool Guide::TapFirst(std::initializer_list<std::string> paths) {
  for (const std::string& path : paths) {
    for (const GameObject* object : FindObjects(path)) {
      const std::optional<Vec2> point = PointInReach(*object);
      if (!point) continue;
      _player.Tap(*point);
      return true;
    }
  }
  return false;
}
