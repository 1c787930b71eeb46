#pragma once

#include "engine/scene/event.h"
#include "foundation/bases/mono_behaviour.h"

/// A source of rounds. Hold it in a `Ref`.
class IBulletProvider {
 public:
  /// As a count for `Reload`: as many rounds as one reload may add.
  static constexpr int kFullReload = -1;

  /// Raised once the count has fallen.
  Event<IBulletProvider&> TookBullet;

  virtual ~IBulletProvider() = default;
  virtual int CurrentBullets() const = 0;
  virtual int MaxBullets() const = 0;
  virtual void Reload(int bulletsCount) = 0;
  /// False when there is none.
  virtual bool TakeBullet() = 0;
};

/// A counter of rounds with a capacity. With unlimited ammunition it gives without counting.
class BulletProvider : public Game::MonoBehaviour, public IBulletProvider {
 public:
  int CurrentBullets() const override { return _currentBullets; }
  int MaxBullets() const final { return _maxBullets; }
  virtual int MaxReloadableBullet() const = 0;
  void Reload(int bulletsCount) override;
  bool TakeBullet() override;

 protected:
  void Describe(Fields& fields) override;
  /// Refuses a capacity below one round. An override calls this too.
  void Validate() override;
  void SetCurrentBullets(int count) { _currentBullets = count; }

 private:
  int _maxBullets = 0;
  int _currentBullets = 0;
};

/// A provider with nothing to show, such as a shotgun's tube.
class SimpleBulletProvider : public BulletProvider {
 public:
  int MaxReloadableBullet() const override { return _maxReloadableBullet; }

 protected:
  void Describe(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  int _maxReloadableBullet = 0;
  bool _loadAtStart = true;
};
