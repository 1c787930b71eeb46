#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "weapons/parts/simple_intractable_gun_part.h"

/// The flap over a carbine's ejection port, which a tap opens and shuts.
class AmericanRiffleBulletGate : public SimpleIntractableGunPart {
 public:
  bool Open() const { return _open; }
  void SetOpen(bool open);
  /// For the gate's clips.
  void SetSprite(int index);

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void Validate() override;
  // An animator forgets its parameters while it is hidden.
  void OnEnable() override { SetOpen(_open); }
  void OnFirstFrame() override;

 private:
  Ref<GameObject> _touchableGO;
  Ref<Animator> _animator;
  Ref<SpriteRenderer> _gateRenderer;
  std::vector<Asset<Sprite>> _bulletGateSprites;
  Ref<AudioSource> _audioEffect;
  bool _open = true;
};
