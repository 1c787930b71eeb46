#pragma once

#include "engine/animation/animation.h"
#include "weapons/parts/simple_intractable_gun_part.h"

/// A piece that a tap opens or closes by a clip, and that may block others while it is closed.
class SimpleAnimHandle : public SimpleIntractableGunPart {
 public:
  bool Open() const { return _open; }
  /// Only records the state.
  void StoreOpen(bool open) { _open = open; }
  /// Swings the piece, unless it is swinging already.
  void SetOpen(bool open);

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override { _swinging = _anim->IsPlaying(); }

 private:
  const Asset<AnimationClip>& CurrentClip() const { return _open ? _openClip : _closeClip; }

  Ref<GameObject> _touchGo;
  bool _blockTrigger = false;
  bool _blockBolt = false;
  Asset<AnimationClip> _openClip;
  Asset<AnimationClip> _closeClip;

  Ref<Animation> _anim;
  bool _open = true;
  bool _swinging = false;
};
