#pragma once

#include <memory>
#include <vector>

#include "interaction/detectors/interaction_detector.h"
#include "weapons/weapon.h"

/// A weapon without parts: it owns its detectors, and hears every shake while it is enabled.
class SimpleWeapon : public Weapon {
 public:
  bool Interaction() const override { return _interaction; }
  void SetInteraction(bool on) override;
  IInteractionProvider* InteractionProvider() const override { return _interactionProvider; }
  void SetInteractionProvider(IInteractionProvider* provider) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Whatever the shake-to-fire setting says.
  virtual void OnShake() = 0;

  template <class Detector>
  Detector& AddDetector(GameObject* touchGo) {
    _detectors.push_back(std::make_unique<Detector>(touchGo, _interactionProvider));
    _detectors.back()->SetEnableInteraction(_interaction);
    return static_cast<Detector&>(*_detectors.back());
  }

 private:
  bool _interaction = false;
  std::vector<std::unique_ptr<InteractionDetector>> _detectors;
  Ref<IInteractionProvider> _interactionProvider;
};
