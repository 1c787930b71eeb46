#pragma once

#include <vector>

#include "weapons/parts/gun_part.h"

/// Stands in the gun's list for several variants of one part, and speaks for the active one.
class IntractableBuildPartGroup : public IntractableGunPart {
 public:
  IInteractionProvider* InteractionProvider() const override;
  void SetInteractionProvider(IInteractionProvider* provider) override;
  bool EnableInteraction() const override { return _enableInteraction; }
  void SetEnableInteraction(bool enable) override;
  bool IsInInteraction() const override;
  bool IsInTransition() const override;

 protected:
  void Describe(Fields& fields) override;
  void OnFirstFrame() override;
  void SetInInteraction(bool) override;
  void SetInTransition(bool) override;

 private:
  IntractableGunPart* ActivePart() const;
  void RequireActive(const IIntractable& sender) const;

  std::vector<Ref<IntractableGunPart>> gunParts;
  bool _enableInteraction = false;
};
