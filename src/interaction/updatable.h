#pragma once

/// A plain object whose owner gives it one step of work each frame.
class IUpdatable {
 public:
  virtual ~IUpdatable() = default;

  virtual void Update() = 0;
};
