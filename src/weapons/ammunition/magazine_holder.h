#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "interaction/paths/simple_transform_path.h"
#include "weapons/ammunition/bullet_provider_holder.h"
#include "weapons/ammunition/magazine.h"

/// The magazine well. A magazine let go short of the leave point slides back; beyond it, it drops.
class MagazineHolder : public BulletProviderHolder {
 public:
  enum class State { None, Interaction, Leaved, AutoMoving };
  friend constexpr auto EnumNames(State) {
    return std::array{"None", "Interaction", "Leaved", "AutoMoving"};
  }

  /// The dropped magazine is out of sight.
  Event<> MagazineLeaved;
  /// The magazine slid back after a short pull.
  Event<> MagazineReturned;

  State CurrentState() const { return _currentState; }
  /// The first active one, or null.
  Magazine* GetMagazine() const;
  LinearInteractionDetector* GetLinearInteractionDetector() const { return _detector; }
  float LeavePointNormalized() const;
  bool AbleToDropMagazine() const { return HandlePlace().normalized > LeavePointNormalized(); }

  /// Ignored while the magazine is already on its way out or in.
  void DropMagazine();
  /// Refills the magazine, brings it back and seats it.
  void Reload(Callback completed = {});
  void MoveHandleToDestroyPoint();

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;
  void OnFirstFrame() override { Init(); }
  void OnFrame() override { UpdateBulletProvider(); }
  void OnDetectorInteractionStart(InteractionDetector&) override;
  void OnDetectorInteractionEnd(InteractionDetector&) override;
  void UpdateBulletProvider() override { SetBulletProvider(GetMagazine()); }

 private:
  void Init();
  void SetCurrentState(State state);
  SimpleTransformPath::Place HandlePlace() const;
  /// The way out from where the handle is, in the plane of the screen.
  Vec3 MoveDirectionProvider() const;
  /// Moves the handle as far along the path as `move` takes it, and returns its progress.
  float MoveHandle(Vec3 move);
  /// The same for this frame's share of `speed`, which is negative towards the seat.
  float SlideHandle(float speed);
  void Seat();

  Routine ReturnTheMagazine();
  Routine Drop();
  Routine ReloadEnumerator();
  Routine FlyMagazine(Ref<Transform> to, float speed);

  Ref<GameObject> touchableGO;
  /// The moving mount that carries the magazine.
  Ref<Transform> magazineHandle;
  Ref<Transform> magHandleOriginalPoint;
  Ref<Transform> magHandleLeavePoint;
  Ref<Transform> magHandleMaximumPoint;
  Ref<Transform> magDestroyPoint;
  std::vector<Ref<Magazine>> magazines;
  float magHolderLeaveSpeed = 0;
  float magHolderEngageSpeed = 5;
  Ref<AudioSource> _magOutSound;
  Ref<AudioSource> _magInSound;

  SimpleTransformPath path;
  LinearInteractionDetector* _detector = nullptr;
  State _currentState = State::None;
  bool reloading = false;
};
