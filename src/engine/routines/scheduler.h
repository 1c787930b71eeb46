#pragma once

#include <memory>
#include <vector>

#include "engine/routines/waits.h"
#include "engine/scene/component.h"

/// What becomes of a routine when its object is deactivated.
enum class WhileInactive { Stop, Wait };

/// One started routine, with the routines nested in it.
class RunningRoutine : public Tracked {
 public:
  RunningRoutine(Component& owner, Routine routine, WhileInactive whileInactive);

  bool IsRunning() const;
  void Stop() { Expire(); }
  /// Runs on to the next wait.
  void Step();
  void StepIfDue(RoutinePhase phase);

 private:
  void RunToNextWait();

  Ref<Component> _owner;
  uint32_t _epoch;
  uint32_t _deactivations;
  WhileInactive _whileInactive;
  Routine _routine;
  Routine::Frame _innermost;
  uint64_t _lastFrame = 0;
};

/// Steps every routine, in the order they were started.
class Scheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine, WhileInactive whileInactive);
  void Resume(RoutinePhase phase);
  /// Frees the routines that have ended, and with them their locals. None may be in mid-step.
  void DropEnded();

 private:
  std::vector<std::unique_ptr<RunningRoutine>> _routines;
};
