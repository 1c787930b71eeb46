#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/ref.h"

class Actions;
class Component;
class Fields;
class GameObject;
class Transform;

/// What the engine knows of one component class.
struct ComponentType {
  std::string name;
  std::unique_ptr<Component> (*create)();
  int executionOrder;
  bool hasFixedStep;
  bool hasFrame;
  bool hasLateFrame;
};

/// One behaviour of a `GameObject`. docs/architecture.md tells when each hook runs.
class Component : public Tracked {
 public:
  /// A class hides this with a lower number to have its hooks run ahead of the others'.
  static constexpr int kExecutionOrder = 0;

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  template <class T>
  static ComponentType& TypeOf();
  const ComponentType& GetComponentType() const { return *_type; }
  const std::string& TypeName() const { return _type->name; }

  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const { return *_transform; }

  /// Each of these asks the component's object; they are defined in game_object.h.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _running && !IsDestroyed(); }

  /// Runs the routine's first step now and the rest frame by frame. Does nothing on an inactive
  /// object.
  RoutineHandle StartRoutine(Routine routine);
  /// As `StartRoutine`, for work that must not be left half done: while the object is inactive the
  /// routine waits, before its first step too, and it goes on when the object is active again.
  RoutineHandle StartLastingRoutine(Routine routine);
  void StopAllRoutines() { ++_routineEpoch; }

  /// The designer fields, as `Describe` lists them, after "enabled".
  void ListFields(Fields& fields);
  /// The operations that content may call, as `DescribeActions` lists them.
  void ListActions(Actions& actions) { DescribeActions(actions); }

 protected:
  /// Lists the designer fields. An override calls its base first.
  virtual void Describe(Fields&) {}
  /// Lists the operations that buttons and clips may call. An override calls its base first.
  virtual void DescribeActions(Actions&) {}
  /// Runs once the fields of the whole tree have been read from content, on templates too. It
  /// throws a `ContentError` for values that don't fit together.
  virtual void Validate() {}

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class FrameHooks;
  friend class GameObject;
  friend class RunningRoutine;
  friend class TreeLoader;
  friend class World;

  using Hook = void (Component::*)();

  // Naming a hook through a class that does not override it yields this class's own member.
  template <class T>
  static constexpr bool kLacksFixedStep = requires {
    requires std::same_as<decltype(&T::OnFixedStep), Hook>;
  };
  template <class T>
  static constexpr bool kLacksFrame = requires {
    requires std::same_as<decltype(&T::OnFrame), Hook>;
  };
  template <class T>
  static constexpr bool kLacksLateFrame = requires {
    requires std::same_as<decltype(&T::OnLateFrame), Hook>;
  };

  void RunHook(Hook hook);
  /// Runs the hooks that bring this in line with its own flag and its object's activity.
  void SyncActivity();
  void MarkDestroyed();
  void RunDestructionHooks();

  const ComponentType* _type = nullptr;
  GameObject* _gameObject = nullptr;
  Transform* _transform = nullptr;
  uint32_t _routineEpoch = 0;
  uint32_t _deactivations = 0;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _ticking = false;
};

template <class T>
ComponentType& Component::TypeOf() {
  static ComponentType type{
      "Component",        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      T::kExecutionOrder, !kLacksFixedStep<T>,
      !kLacksFrame<T>,    !kLacksLateFrame<T>};
  return type;
}
