#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "weapons/parts/simple_intractable_gun_part.h"

/// The flap at a machine gun's ejection port, which swings once and falls back.
class M249RiffleBulletGate : public SimpleIntractableGunPart {
 public:
  /// It never stays open: any value only makes it swing.
  bool Open() const { return false; }
  void SetOpen(bool) { OpenAndCloseGate(); }
  void OpenAndCloseGate();

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void Validate() override;
  void OnFirstFrame() override;

 private:
  Routine PlayFlipBook();

  Ref<SpriteRenderer> _gateHandle;
  /// One a frame; the first is also the picture at rest.
  std::vector<Asset<Sprite>> _openAndCloseSprites;
  Ref<GameObject> _touchableGO;
  /// For a tap; optional.
  Ref<AudioSource> _audioEffect;
  RoutineHandle _flipBook;
};
