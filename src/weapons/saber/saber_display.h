#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "weapons/saber/saber.h"

/// Shows the state of the saber on its object: in the hilt's lamps and switch, and in the room.
class SaberDisplay : public Component {
 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  /// A sprite that fades in as the blade grows.
  struct Ambience {
    Ref<SpriteRenderer> sprite;
    float alpha = 1;

    void Describe(Fields& fields);
  };

  void ShowCharge();
  void ShowSwitch();
  void ShowAmbience();

  /// Each stands for an equal share of the charge.
  std::vector<Ref<GameObject>> _lamps;
  Ref<Transform> _switch;
  Vec3 _switchTravel{0};
  std::vector<Ambience> _ambience;

  Ref<Saber> _saber;
  Vec3 _switchRest{0};
};
