#pragma once

#include "engine/scene/event.h"
#include "engine/scene/game_object.h"
#include "foundation/bases/mono_behaviour.h"
#include "interaction/input/interaction_provider.h"
#include "interaction/input/intractable.h"

class Gun;

/// A piece of the gun on or above its object.
class GunPart : public Game::MonoBehaviour {
 public:
  Gun& GetGun() const;

 private:
  mutable Ref<Gun> _gun;
};

/// A part that can be worked, and that tells when it is in motion.
class IIntractableGunPart : public IIntractable {
 public:
  Event<IIntractableGunPart&, bool> TransitionStateChanged;

  /// Whether it is held or moves by itself.
  virtual bool IsInTransition() const = 0;
};

/// What a gun asks of each part that takes drags.
class IntractableGunPart : public GunPart, public IIntractableGunPart {
 public:
  Event<IIntractable&> InteractionStart;
  Event<IIntractable&> InteractionEnd;

  virtual IInteractionProvider* InteractionProvider() const = 0;

 protected:
  void Describe(Fields& fields) override;

  virtual void SetInInteraction(bool value) = 0;
  virtual void SetInTransition(bool value) = 0;
};
