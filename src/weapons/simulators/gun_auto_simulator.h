#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interaction/automatic/linear_auto_interaction_provider.h"
#include "weapons/guns/gun.h"

/// Works the gun on its object without a finger, by lending the parts an automatic provider.
///
/// One action runs at a time, and a request during another is ignored. Every action ends within a
/// bound, or when the gun is hidden; it then lets go and gives the gun its provider back.
class GunAutoSimulator : public Component {
 public:
  /// A further action that a family offers.
  struct GunAction {
    Callback Action;
    std::string Name;
  };

  Gun& GetGun() const { return *GetComponent<Gun>(); }
  IInteractionProvider* InteractionProvider() const { return GetGun().InteractionProvider(); }
  void SetInteractionProvider(IInteractionProvider* provider);

  /// Whether an action is running. The gun may go on moving after it has ended.
  bool IsBusy() const { return _busy; }

  virtual bool CanFire() const;
  virtual bool CanReload() const { return !GetGun().IsInTransition(); }
  virtual bool CanLoad() const;
  virtual bool CanSwitch() const;
  virtual bool HasLoad() const { return GetGun().HasLoad(); }
  virtual std::vector<GunAction> OtherActions() { return {}; }

  /// Holds the trigger until `TriggerEnd`.
  virtual void TriggerStart();
  virtual void TriggerEnd();
  virtual void Reload();
  virtual void Load();
  virtual void Switch();
  void FireOnce();

 protected:
  /// How a gesture moves: pixels or degrees a second, and whether along the detector's axis.
  struct Pace {
    float speed = LinearAutoInteractionProvider::kDefaultSpeed;
    bool positiveDirection = true;
  };

  static constexpr float kRackSpeed = 2000;
  static constexpr float kFullyBack = 0.99f;

  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void Validate() override;
  void OnFrame() override;
  void OnDisable() override;

  /// The gun's bolt carrier. Throws when there is none, or one of another kind.
  template <class Kind>
  const Kind* BoltOfKind() const {
    if (!GetGun().HasLoad()) throw InvalidOperation("The gun has no bolt carrier");
    const auto* bolt = dynamic_cast<const Kind*>(GetGun().GetBoltCarrier());
    if (!bolt) throw NotImplemented();
    return bolt;
  }

  /// Starts `action`, a routine made of the gestures below, unless another is running.
  void Run(Routine action);
  /// Drags a linear or an angular detector until `done`, then lets go. It gives up when the part
  /// does not take the drag, and after a screen's width or a whole turn.
  Routine Drag(InteractionDetector* detector, Pace pace, std::function<bool()> done);
  Routine Tap(TapInteractionDetector* detector);
  /// Waits until `done`, but no longer than this.
  Routine WaitAtMost(float seconds, std::function<bool()> done);
  /// Draws the gun's bolt all the way back by this detector, and lets it go.
  Routine Rack(InteractionDetector* detector, float speed);

  /// The two ends of a drag, for a gesture that `Drag` does not cover. `Grab` tells whether the
  /// part took it; the end of the action lets go in any case.
  bool Grab(InteractionDetector* detector, Pace pace);
  void LetGo();

 private:
  void ApplyAutoInteractionProvider(std::shared_ptr<IAutoInteractionProvider> provider);
  void RemoveAutoInteractionProvider();
  Routine Perform(Routine action);
  void EndAction();
  bool PullTrigger();
  Routine HoldTrigger();
  Routine PullTriggerForOneShot();

  std::shared_ptr<IAutoInteractionProvider> _autoProvider;
  Ref<IInteractionProvider> _lastInteractionProvider;
  RoutineHandle _action;
  bool _busy = false;
  bool _holdingTrigger = false;
  bool _fired = false;
};
