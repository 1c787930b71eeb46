/*
 * Mirrors the saber in its lamps, switch and ambient sprites. Each late frame reads the charge,
 * state and length afresh, so no events are needed to keep them in step.
 */
#include "weapons/saber/saber_display.h"

#include "engine/assets/fields.h"

void SaberDisplay::Ambience::Describe(Fields& fields) {
  fields.Add("sprite", sprite);
  fields.Add("alpha", alpha);
}

void SaberDisplay::Describe(Fields& fields) {
  fields.Add("_lamps", _lamps);
  fields.Add("_switch", _switch);
  fields.Add("_switchTravel", _switchTravel);
  fields.Add("_ambience", _ambience);
}

void SaberDisplay::OnCreate() {
  _saber = GetComponent<Saber>();
  // Kept once as a fixed base; adding the travel to the current position would push the switch
  // further each frame.
  _switchRest = _switch->LocalPosition();
}

void SaberDisplay::OnLateFrame() {
  ShowCharge();
  ShowSwitch();
  ShowAmbience();
}

void SaberDisplay::ShowCharge() {
  // A spent charge still lights its lamps until the blade is gone.
  const bool dead = Saber::IsSpent() && _saber->Normalized() <= 0;
  const float lit = dead ? 0 : Saber::Charge() * static_cast<float>(_lamps.size());
  // A share in part use keeps its lamp on: five lamps at a charge of 0.5 give 2.5, which lights
  // the first three.
  for (size_t i = 0; i < _lamps.size(); ++i) _lamps[i]->SetActive(static_cast<float>(i) < lit);
}

void SaberDisplay::ShowSwitch() {
  const Saber::State state = _saber->CurrentState();
  const bool down = state == Saber::State::Boosting || state == Saber::State::Boosted;
  _switch->SetLocalPosition(down ? _switchRest + _switchTravel : _switchRest);
}

void SaberDisplay::ShowAmbience() {
  for (const auto& [sprite, alpha] : _ambience) {
    Color color = sprite->GetColor();
    color.a = alpha * _saber->Normalized();
    sprite->SetColor(color);
    sprite->GetGameObject().SetActive(color.a > 0);
  }
}
