/*
 * Keeps the gate's open state in a field and mirrors it to the animator. Taps toggle it, the rifle
 * opens it through SetOpen, and the inherited enable step sends the stored state again.
 */
#include "weapons/guns/american_riffle_bullet_gate.h"

#include "engine/assets/fields.h"
#include "engine/scene/actions.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"

namespace {

constexpr int kGateOpen = Animator::Hash("GateOpen");

}  // namespace

void AmericanRiffleBulletGate::SetOpen(bool open) {
  _animator->SetBool(kGateOpen, open);
  _open = open;
}

void AmericanRiffleBulletGate::SetSprite(int index) {
  // A negative index turns into a huge size_t, so at throws for it just as for one past the end.
  _gateRenderer->SetSprite(_bulletGateSprites.at(static_cast<size_t>(index)));
}

void AmericanRiffleBulletGate::Describe(Fields& fields) {
  SimpleIntractableGunPart::Describe(fields);
  fields.Add("_touchableGO", _touchableGO);
  fields.Add("_animator", _animator);
  fields.Add("_gateRenderer", _gateRenderer);
  fields.Add("_bulletGateSprites", _bulletGateSprites);
  fields.Add("_audioEffect", _audioEffect);
  fields.Watch("Open", _open);
}

void AmericanRiffleBulletGate::DescribeActions(Actions& actions) {
  SimpleIntractableGunPart::DescribeActions(actions);
  // Actions pass a float, and the cast drops the fraction: 2.9 picks sprite 2.
  actions.Add("SetSprite", [this](float index) { SetSprite(static_cast<int>(index)); });
}

void AmericanRiffleBulletGate::Validate() {
  Require(_touchableGO && _animator && _gateRenderer,
          "_touchableGO, _animator and _gateRenderer must be set");
}

void AmericanRiffleBulletGate::OnFirstFrame() {
  AddTapDetector(*_touchableGO, [this] {
    // The sound belongs to the tap, so a gate opened by the bolt makes none here.
    SetOpen(!_open);
    RestartSound(_audioEffect);
  });
}
