#pragma once

#include <vector>

#include "bounce/objects/scene_object.h"
#include "bounce/path/path_point.h"
#include "engine/render/line_renderer.h"

namespace Game::Bounce {

/// The line that shows where a shot would go. It tells the scene objects when it starts and stops
/// passing them.
class ShootingAssist : public MonoBehaviour {
 public:
  float CurrentMaxLength() const { return NormalMaxLength + _boostedLength; }
  int CurrentMaxBounce() const { return NormalMaxBounce + _boostedBounce; }
  bool Boosted() const { return _boostedLength > 0 || _boostedBounce > 0; }
  /// Neither boost goes below 0.
  float BoostedLength() const { return _boostedLength; }
  void SetBoostedLength(float length);
  int BoostedBounce() const { return _boostedBounce; }
  void SetBoostedBounce(int bounce);
  Ref<SceneObject> AbsorbObject() const { return _absorbObject; }
  void SetAbsorbObject(Ref<SceneObject> object);

  void Activate();
  void DeActivate();
  void UpdateAssist();

  void Boost(float length, int bounce);
  void RemoveBoost(float length, int bounce) { Boost(-length, -bounce); }
  /// The line ends at this object for as long as it passes it.
  void Absorb(SceneObject& hitObject) { SetAbsorbObject(&hitObject); }
  void RemoveAbsorb(SceneObject& hitObject);

 protected:
  void Describe(Fields& fields) override;
  void OnFrame() override { UpdateAssist(); }

 private:
  /// One passage of the line through an object.
  struct Passage {
    Ref<SceneObject> object;
    /// What it added to the line, which a target that breaks can no longer take back itself.
    float length = 0;
    int bounce = 0;
  };

  void UpdateHandleObjectEvents(const std::vector<IPathPoint>& path);
  Passage HandleOnEnterAssist(SceneObject& object);
  void HandleOnExitAssist(const std::vector<Passage>& ended);
  void Recolour();

  Ref<LineRenderer> _renderer;
  Ref<Transform> _firePoint;
  float NormalMaxLength = 10;
  int NormalMaxBounce = 2;

  std::vector<Passage> _currentSceneObjects;
  Ref<SceneObject> _absorbObject;
  float _boostedLength = 0;
  int _boostedBounce = 0;
};

}  // namespace Game::Bounce
