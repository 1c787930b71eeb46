#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "foundation/bases/i_mono_behaviour.h"
#include "interaction/input/interaction_provider.h"
#include "weapons/builder.h"
#include "weapons/catalogue/weapon_infos.h"

/// The root of every weapon: its identity, and the switches by which a scene works it.
class Weapon : public IMonoBehaviour {
 public:
  /// Whether the weapon answers to drags at all.
  virtual bool Interaction() const = 0;
  virtual void SetInteraction(bool on) = 0;
  /// Repeats the last request, for a piece that has been exchanged since.
  virtual void RenewInteraction() { SetInteraction(Interaction()); }
  /// Where the drags come from; may be null.
  virtual IInteractionProvider* InteractionProvider() const = 0;
  virtual void SetInteractionProvider(IInteractionProvider* provider) = 0;
  /// Whether any piece is held or moves by itself.
  virtual bool IsInTransition() const = 0;

  const std::string& Id() const { return id; }
  WeaponType Type() const { return type; }
  void SetType(WeaponType value) { type = value; }
  /// What the camera must frame, in world units.
  Vec2 FrameSize() const { return _frameSize; }
  /// The middle of that area, from the weapon's origin: a silencer and the flash need room ahead.
  Vec2 FrameCenter() const { return _frameCenter; }
  IBuilder* Builder() const { return builder; }

  const WeaponInfos& Infos() const { return infos; }
  /// Also sets the id and the types. Null is ignored.
  void SetInfos(const IWeaponInfos* value);

  /// Whether the weapon stands on a menu tile.
  bool PreviewMode() const { return _previewMode; }
  virtual void SetPreviewMode(bool preview);
  /// The workshop tells when it takes the weapon and when it gives it back. `PreviewMode` can't
  /// tell: it is off on the menu's side tiles too.
  virtual void SetInWorkshop(bool) {}

 protected:
  void Describe(Fields& fields) override;

 private:
  std::string id;
  WeaponType type = WeaponType::Saber;
  GunType gunType = GunType::Rifle;
  std::vector<Ref<GameObject>> previewGos;
  Ref<IBuilder> builder;
  Vec2 _frameSize{10, 5};
  Vec2 _frameCenter{0};
  WeaponInfos infos;
  bool _previewMode = false;
};
