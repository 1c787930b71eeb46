#pragma once

#include "engine/game_time.h"
#include "interaction/input/interaction_provider.h"
#include "interaction/updatable.h"

/// An automatic drag that goes on at a steady speed, one `Update` a frame, from `Start` to `Stop`.
class SteadyAutoInteractionProvider : public Tracked,
                                      public IAutoInteractionProvider,
                                      public IUpdatable {
 public:
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  bool PositiveDirection() const { return _positiveDirection; }
  void SetPositiveDirection(bool positive) { _positiveDirection = positive; }
  bool Interacting() const { return _interacting; }
  void SetInteracting(bool interacting) { _interacting = interacting; }

  void Stop() override {
    _interacting = false;
    DragEnd.Raise(Vec2(0));
  }

 protected:
  explicit SteadyAutoInteractionProvider(float speed) : _speed(speed) {}

  /// How far this frame takes the drag, with its sign.
  float FrameStep() const { return (_positiveDirection ? _speed : -_speed) * Time::Delta(); }

 private:
  float _speed;
  bool _positiveDirection = true;
  bool _interacting = false;
};
