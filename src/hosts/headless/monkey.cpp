/*
 * Makes random moves for a stretch of game time, pausing between them. Play() has MakeOneMove()
 * draw a move by its share, and the taps, presses and drags begin at a point from Aim(). The
 * chances come from one random stream, seeded from the device, so a seed repeats its choices as
 * long as the game behaves the same.
 */
#include "hosts/headless/monkey.h"

#include "engine/game_time.h"
#include "engine/screen.h"
#include "hosts/inspection/targets.h"

namespace {

enum class Move { Tap, Drag, Shake, Key, Leave, Rest };

struct Habit {
  Move move;
  float share;
};

constexpr Habit kHabits[] = {{Move::Tap, 0.4f},  {Move::Drag, 0.42f},  {Move::Shake, 0.05f},
                             {Move::Key, 0.04f}, {Move::Leave, 0.01f}, {Move::Rest, 0.08f}};

constexpr float kAimedShare = 0.85f;
constexpr int kMaxStrokes = 3;
constexpr float kMaxStrokeOfScreen = 0.3f;
constexpr float kMaxStrokeSeconds = 0.5f;
constexpr float kHoldShare = 0.3f;
constexpr float kMaxPause = 0.3f;
constexpr float kMaxRest = 2;
constexpr float kMaxAbsence = 120;

Move Pick(float roll) {
  for (const Habit& habit : kHabits) {
    // Each share is a slice of 0 to 1: a roll of 0.5 leaves 0.1 after Tap, which falls within
    // Drag's 0.42.
    if ((roll -= habit.share) < 0) return habit.move;
  }
  return Move::Rest;
}

}  // namespace

void Monkey::Play(double seconds) {
  if (_player.IsPressing()) _player.Release();
  // The end is checked between moves, so a long absence can overrun it.
  for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
    MakeOneMove();
    _player.Wait(_random.Range(0.f, kMaxPause));
  }
}

void Monkey::MakeOneMove() {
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
    case Move::Rest:
      return _player.Wait(_random.Range(0.f, kMaxRest));
  }
}

void Monkey::Drag() {
  _player.Press(Aim());
  for (int stroke = _random.Range(1, kMaxStrokes + 1); stroke > 0; --stroke) {
    // Evenly spread about zero, up to 0.3 of the screen either way: on a width of 1000, a point at
    // 900 gives 240.
    const Vec2 delta = (AnyPoint() * 2.f - Screen::Size()) * kMaxStrokeOfScreen;
    _player.Move(delta, _random.Range(0.f, kMaxStrokeSeconds));
    if (Chance(kHoldShare)) _player.Wait(_random.Range(0.f, kMaxStrokeSeconds));
  }
  _player.Release();
}

Vec2 Monkey::Aim() {
  const std::vector<Vec2> points = TouchablePoints();
  if (points.empty() || !Chance(kAimedShare)) return AnyPoint();
  return points[_random.Range(0, static_cast<int>(points.size()))];
}

Vec2 Monkey::AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Screen::Size(); }
