#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

class CopyMap;
class FieldReader;
class FieldWriter;

/// The operations of one component that content may call by name, with at most one number.
class Actions {
 public:
  using Action = std::function<void(float)>;

  /// `action` takes nothing or a float.
  template <class Function>
  void Add(std::string_view name, Function action) {
    if (name != _wanted) return;
    if constexpr (std::is_invocable_v<Function, float>) {
      _found = std::move(action);
    } else {
      _found = [action](float) { action(); };
    }
  }

  /// The component's action of that name; empty when it has none.
  static Action Find(Component& component, std::string_view name);
  /// The first component of `object` that has the action, or null.
  static Component* FindOwner(const GameObject& object, std::string_view name);

 private:
  explicit Actions(std::string_view wanted) : _wanted(wanted) {}

  std::string_view _wanted;
  Action _found;
};

/// "Name" or "Name(2)", taken apart.
struct ActionCall {
  std::string name;
  float argument = 0;

  static ActionCall Parse(std::string_view text);
};

/// A designer field that lists actions to call, each written as "object.Action" or
/// "object.Action(2)". ".Action" is one of the field's own object.
class BoundActions {
 public:
  /// Calls them in order, skipping those whose component is gone.
  void Invoke() const;

  void Read(const FieldReader& reader);
  void Write(FieldWriter writer) const;
  void Repoint(const CopyMap& copies);

 private:
  struct Binding {
    Ref<Component> target;
    ActionCall call;
  };

  void ReadOne(const FieldReader& reader);

  std::vector<Binding> _bindings;
};
