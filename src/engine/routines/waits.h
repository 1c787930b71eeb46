#pragma once

#include <type_traits>

#include "engine/game_time.h"
#include "engine/routines/routine.h"

/// The points of a frame at which routines go on.
enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

/// What a routine awaits.
class Wait {
 public:
  explicit Wait(RoutinePhase phase) : _phase(phase) {}

  RoutinePhase Phase() const { return _phase; }
  virtual bool IsOver() { return true; }

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) { frame.promise().wait = this; }
  void await_resume() const {}

 protected:
  ~Wait() = default;

 private:
  RoutinePhase _phase;
};

/// Goes on after the frame hooks of the next frame.
struct NextFrame final : Wait {
  NextFrame() : Wait(RoutinePhase::Frame) {}
};

/// Goes on after the next fixed step.
struct NextFixedStep final : Wait {
  NextFixedStep() : Wait(RoutinePhase::FixedStep) {}
};

/// Goes on once this frame has been drawn.
struct EndOfFrame final : Wait {
  EndOfFrame() : Wait(RoutinePhase::EndOfFrame) {}
};

/// Goes on in the first later frame by which this much scaled time has passed.
class Seconds final : public Wait {
 public:
  explicit Seconds(float seconds) : Wait(RoutinePhase::Frame), _end(Time::Now() + seconds) {}
  bool IsOver() override { return Time::Now() + kTolerance >= _end; }

 private:
  // Thirty frames of a sixtieth are half a second, however they round.
  static constexpr double kTolerance = 1e-6;

  double _end;
};

/// Tests `condition` at once and then every frame, and goes on when it holds.
template <class Condition>
class Until final : public Wait {
  // GCC 12 destroys such captures twice inside a `co_await` expression.
  static_assert(std::is_trivially_destructible_v<Condition>,
                "Capture the routine's strings, functions and shared pointers by reference");

 public:
  explicit Until(Condition condition) : Wait(RoutinePhase::Frame), _condition(condition) {}
  bool IsOver() override { return _condition(); }
  bool await_ready() { return _condition(); }

 private:
  Condition _condition;
};
