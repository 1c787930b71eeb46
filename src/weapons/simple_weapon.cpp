/*
 * Passes interaction settings on to the weapon's detectors, remembers the last ones given, and
 * listens for shakes while enabled.
 */
#include "weapons/simple_weapon.h"

#include "interaction/input/input_controller.h"

void SimpleWeapon::SetInteraction(bool on) {
  for (const auto& detector : _detectors) detector->SetEnableInteraction(on);
  _interaction = on;
}

void SimpleWeapon::SetInteractionProvider(IInteractionProvider* provider) {
  for (const auto& detector : _detectors) detector->SetInteractionProvider(provider);
  _interactionProvider = provider;
}

// An override has to call this one, or `OnShake` is never subscribed.
void SimpleWeapon::OnEnable() {
  InputController::ShakeDetected().Add(this, &SimpleWeapon::OnShake);
}

void SimpleWeapon::OnDisable() { InputController::ShakeDetected().Remove(this); }
