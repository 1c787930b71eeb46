#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/input/input_frame.h"
#include "engine/render/device/bitmap.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/on_demand_graphics.h"

/// Holds the headless device and plays on it through the real input path. Each move plays the
/// frames it takes, so the game has answered when the call returns.
class Player {
 public:
  static constexpr double kPatience = 30;

  Player(HeadlessHost& host, std::optional<Engine>& engine) : _host(host), _engine(engine) {}
  virtual ~Player() = default;

  HeadlessHost& Device() const { return _host; }

  /// Starts the game in its first scene, or in `scene`. It ends a running game first, as quitting
  /// does, and keeps the store.
  void Launch(std::string scene = "");
  void Relaunch() { Launch(_scene); }
  bool IsInWholeGame() const { return _scene.empty(); }

  void Step();
  /// In the background no frame is played: only the wall clock moves.
  void Wait(double seconds);
  /// Plays until `condition` holds; false if it still does not after `seconds`.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = kPatience);

  /// Points are screen pixels from the bottom left.
  void Press(Vec2 point);
  void Move(Vec2 delta, double seconds);
  void Release();
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 delta, double seconds);
  bool IsPressing() const { return _finger.has_value(); }
  /// A second finger comes down, or lifts if it is down. It plays no frame.
  void ToggleOtherFinger(Vec2 point);
  bool IsOtherFingerDown() const { return _otherFinger.has_value(); }

  void HitKey(Key key);
  void Shake();
  void SetInBackground(bool inBackground);
  void Resize(Vec2Int size);

  /// The seconds of all frames so far, over every launch.
  double SecondsPlayed() const { return _secondsPlayed; }

  Bitmap Screenshot();

  /// A change of size takes effect at the next launch.
  Vec2Int screenSize{1280, 720};
  int frameRate = 60;
  std::function<void()> afterFrame;

 protected:
  /// The engine's part of a step, for those who measure it.
  virtual void PlayFrame() { _engine->Step(1.f / frameRate); }

 private:
  int FramesIn(double seconds) const;
  void PassWallTime(double seconds);
  void PushFinger(TouchPhase phase);

  HeadlessHost& _host;
  OnDemandGraphics _graphics{_host};
  std::optional<Engine>& _engine;
  std::string _scene;
  std::optional<Vec2> _finger;
  std::optional<Vec2> _otherFinger;
  double _secondsPlayed = 0;
  bool _inBackground = false;
};
