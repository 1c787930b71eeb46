#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "foundation/bases/mono_behaviour.h"

/// Knows where the muzzle ends with the attachments now on the gun.
class ShootDetailsProvider : public Game::MonoBehaviour {
 public:
  struct MuzzleEnd {
    /// The attachment, which counts while it is active.
    Ref<Transform> transform;
    Ref<Transform> point;
    bool isSilencer = false;

    void Describe(Fields& fields);
  };

  Transform& MuzzleFlashPoint() const;
  bool IsSilencer() const;

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;

 private:
  const MuzzleEnd* ActiveEnd() const;

  Ref<Transform> _defPoint;
  std::vector<MuzzleEnd> _muzzleBrakes;
};
