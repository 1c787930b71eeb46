/*
 * Plays at random while steering the whole game from sight to sight, preferring those not yet
 * played at. Play() first lets HeadOn() take a guided step towards a goal, and makes a random move
 * where it took none. On arrival a stay begins, in which the moves are random. MakeOneMove() notes
 * the place it plays at, and Missed() lists the sights not yet noted, from which the next goal is
 * drawn.
 */
#include "hosts/headless/monkey/monkey.h"

#include "engine/render/rendering.h"
#include "engine/screen.h"
#include "engine/ui/touch_area.h"
#include "hosts/headless/monkey/guide.h"
#include "hosts/headless/monkey/places.h"
#include "hosts/inspection/targets.h"

namespace {

enum class Move { Tap, Drag, Shake, Key, Leave, Resize, Rest };

struct Habit {
  Move move;
  float share;
};

constexpr Habit kHabits[] = {{Move::Tap, 0.42f}, {Move::Drag, 0.43f},  {Move::Shake, 0.05f},
                             {Move::Key, 0.03f}, {Move::Leave, 0.01f}, {Move::Resize, 0.01f},
                             {Move::Rest, 0.05f}};
constexpr Vec2Int kSizes[] = {{480, 270},  {844, 390},   {1024, 768},
                              {1280, 720}, {2400, 1080}, {390, 844}};

constexpr float kAimedShare = 0.85f;
/// A weapon has few pieces beside the many buttons, some of which lead away from it.
constexpr float kPiecesOnlyShare = 0.6f;
constexpr float kOtherFingerShare = 0.04f;
constexpr float kGuidedShare = 0.85f;
constexpr int kMaxStrokes = 3;
constexpr float kMaxStrokeOfScreen = 0.3f;
constexpr float kMaxStrokeSeconds = 0.4f;
constexpr float kHoldShare = 0.3f;
constexpr float kMaxPause = 0.3f;
constexpr float kMaxRest = 2;
constexpr float kMaxAbsence = 120;
constexpr float kMaxStay = 40;

Move Pick(float roll) {
  for (const Habit& habit : kHabits) {
    // A roll of 0.87 leaves 0.45 after Tap and 0.02 after Drag, so it picks Shake.
    if ((roll -= habit.share) < 0) return habit.move;
  }
  // Reached if rounding lets a roll near 1 outlast the shares, which add up to 1.
  return Move::Rest;
}

std::vector<std::string> Sights() {
  std::vector<std::string> sights = Places::Weapons();
  sights.insert(sights.end(), {Places::kBuildMode, Places::kMiniGame});
  return sights;
}

}  // namespace

void Monkey::Play(double seconds) {
  if (_player.IsPressing()) _player.Release();
  // Kept because a Resize move changes it, and put back at the end.
  const Vec2Int size = _player.screenSize;
  for (const double end = _player.SecondsPlayed() + seconds; _player.SecondsPlayed() < end;) {
    if (!_player.IsInWholeGame() || !HeadOn()) MakeOneMove();
    _player.Wait(_random.Range(0.f, kMaxPause));
    Rendering::ComposeScreen();  // so that a fault in drawing shows too
    if (_player.Device().quit) _player.Relaunch();
  }
  if (_player.IsOtherFingerDown()) _player.ToggleOtherFinger({});
  _player.Resize(size);
  _player.Step();
}

std::vector<std::string> Monkey::Missed() const {
  std::vector<std::string> missed = Sights();
  std::erase_if(missed, [this](const std::string& place) { return _playedAt.contains(place); });
  return missed;
}

void Monkey::MakeOneMove() {
  // Places are noted as a random move is made there, not as the guide passes through.
  if (_player.IsInWholeGame()) _playedAt.insert(Places::Current());
  MaybeUseOtherFinger();
  switch (Pick(_random.Value())) {
    case Move::Tap:
      return _player.Tap(Aim());
    case Move::Drag:
      return Drag();
    case Move::Shake:
      return _player.Shake();
    case Move::Key:
      return _player.HitKey(static_cast<Key>(_random.Range(0, static_cast<int>(kKeyCount))));
    case Move::Leave:
      _player.Press(Aim());
      _player.SetInBackground(true);
      _player.Wait(_random.Range(0.f, kMaxAbsence));
      return _player.SetInBackground(false);
    case Move::Resize:
      return _player.Resize(AnyOf(kSizes));
    case Move::Rest:
      return _player.Wait(_random.Range(0.f, kMaxRest));
  }
}

void Monkey::Drag() {
  _player.Press(Aim());
  for (int stroke = _random.Range(1, kMaxStrokes + 1); stroke > 0; --stroke) {
    MaybeUseOtherFinger();
    const Vec2 delta = (AnyPoint() * 2.f - Screen::Size()) * kMaxStrokeOfScreen;
    _player.Move(delta, _random.Range(0.f, kMaxStrokeSeconds));
    if (Chance(kHoldShare)) _player.Wait(_random.Range(0.f, kMaxStrokeSeconds));
  }
  _player.Release();
}

bool Monkey::HeadOn() {
  // About one call in seven declines, which throws random moves into the journey too.
  if (_player.SecondsPlayed() < _restlessAt || !Chance(kGuidedShare)) return false;
  if (_goal.empty()) {
    // Once all sights have been played at, the goal is drawn from the full list again.
    const std::vector<std::string> missed = Missed();
    _goal = AnyOf(missed.empty() ? Sights() : missed);
  }
  if (!Guide(_player).StepTowards(_goal)) return true;
  // Arrived: false lets the caller make a random move here at once, and the next goal waits for up
  // to 40 seconds of play.
  _goal.clear();
  _restlessAt = _player.SecondsPlayed() + _random.Range(0.f, kMaxStay);
  return false;
}

// It lifts much sooner than it comes down, since the game follows only the first finger.
void Monkey::MaybeUseOtherFinger() {
  // Drawn at each call: on average the finger stays down for 2 calls and up for 25.
  const float share = _player.IsOtherFingerDown() ? 0.5f : kOtherFingerShare;
  if (Chance(share)) _player.ToggleOtherFinger(Aim());
}

Vec2 Monkey::Aim() {
  std::vector<GameObject*> targets = Touchables();
  std::vector<GameObject*> pieces = targets;
  std::erase_if(pieces, [](GameObject* object) { return object->GetComponent<TouchArea>(); });
  // With pieces in sight, 0.6 x 0.85 = 51% of touches aim at a piece alone, 34% at any target and
  // 15% anywhere.
  if (!pieces.empty() && Chance(kPiecesOnlyShare)) targets = pieces;
  return targets.empty() || !Chance(kAimedShare) ? AnyPoint() : *ScreenPoint(*AnyOf(targets));
}

Vec2 Monkey::AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Screen::Size(); }
