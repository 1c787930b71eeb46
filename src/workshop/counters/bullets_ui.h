#pragma once

#include "engine/scene/component.h"

namespace Build {

/// A display of the rounds in a gun.
class BulletsUI : public Component {
 public:
  int MaxBullets() const { return _maxBullets; }
  virtual int CurrentBullets() const { return _currentBullets; }
  virtual void SetCurrentBullets(int bullets) { _currentBullets = bullets; }
  virtual void UpdateSetUp(int maxBullets, int currentBullets);

  /// Shows this many rounds.
  virtual void Reload(int bullets) = 0;
  /// Shows one round fewer, if `CountsDown`.
  virtual void Fire() = 0;

 protected:
  void Describe(Fields& fields) override;
  /// False at zero, and while ammunition is unlimited.
  bool CountsDown() const;

 private:
  int _maxBullets = 0;
  int _currentBullets = 0;
};

}  // namespace Build
