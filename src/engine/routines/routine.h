#pragma once

#include <exception>
#include <utility>

#include "engine/routines/coroutine.h"
#include "engine/scene/ref.h"

class RunningRoutine;
class Wait;

/// Work spread over frames: a coroutine that awaits the waits of waits.h and other routines. It
/// does nothing until `Component::StartRoutine` starts it or a routine awaits it. Write it as a
/// function that takes its arguments by value, never as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = coro::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    // A suspended routine waits either for a `Wait` or for a nested routine.
    Wait* wait = nullptr;
    Frame nested;
    Frame caller;
    std::exception_ptr error;
  };

  struct Awaiter {
    Frame frame;

    bool await_ready() const { return !frame; }
    void await_suspend(Frame caller) const {
      caller.promise().nested = frame;
      frame.promise().caller = caller;
    }
    void await_resume() const {
      if (frame && frame.promise().error) std::rethrow_exception(frame.promise().error);
    }
  };

  /// A routine that ends at once.
  Routine() = default;
  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  Awaiter operator co_await() const { return {_frame}; }

 private:
  friend class RunningRoutine;

  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

/// A started routine. It may be kept after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RunningRoutine& routine);

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next `co_await`.
  void Stop() const;

 private:
  Ref<RunningRoutine> _routine;
};
