/*
 * Finds the value that a track names on an object and wraps it in a getter and a setter of its
 * type. Before each write, the value at rest is brought up to date with what others have set;
 * `Drive` then works out the new value from the track and, where it matters, that rest.
 */
#include "engine/animation/property.h"

#include <functional>

#include "engine/assets/fields.h"

namespace {

template <glm::length_t kSize>
glm::vec<kSize, float> Drive(const Track& track, float time, glm::vec<kSize, float> rest) {
  return track.Drive(time, rest);
}

float Drive(const Track& track, float time, float rest) { return Drive(track, time, Vec2(rest)).x; }
bool Drive(const Track& track, float time, bool) { return track.NumbersAt(time).x != 0; }

Color Drive(const Track& track, float time, Color rest) {
  const Vec4 driven = Drive(track, time, Vec4(rest.r, rest.g, rest.b, rest.a));
  return {driven.x, driven.y, driven.z, driven.w};
}

Quat Drive(const Track& track, float time, Quat rest) {
  const Vec3 keyed(track.NumbersAt(time));
  // A single number turns about `kForward`; otherwise the numbers are Euler angles.
  const Quat turn = FromEuler(track.Width() == 1 ? kForward * keyed.x : keyed);
  return track.GetMode() == Track::Mode::Replace ? turn : rest * turn;
}

Asset<Sprite> Drive(const Track& track, float time, const Asset<Sprite>&) {
  return track.SpriteAt(time);
}

/// What differs from the value last written was set by someone else, and is the new rest.
template <class T>
void FollowOthers(T& rest, const T& written, const T& current) {
  // With a rest of 1 and 1.5 written, reading 1.5 keeps the rest at 1, while reading 3 makes it 3.
  if (current != written) rest = current;
}

template <glm::length_t kSize>
void FollowOthers(glm::vec<kSize, float>& rest, const glm::vec<kSize, float>& written,
                  const glm::vec<kSize, float>& current) {
  // Each axis goes on its own: if a script moves y while a clip drives x, only the rest of y
  // changes.
  for (int i = 0; i < kSize; ++i) FollowOthers(rest[i], written[i], current[i]);
}

template <class T>
class TypedProperty : public Property {
 public:
  TypedProperty(const Tracked& owner, std::function<T()> get, std::function<void(T)> set)
      : _owner(owner.GetLifetime()), _get(std::move(get)), _set(std::move(set)) {}

  bool IsAlive() const override { return _owner.IsAlive(); }

  bool Takes(const Track& track) const override {
    if constexpr (std::is_same_v<T, Asset<Sprite>>) return track.Width() == 0;
    // A `Vec3` has room for 3 numbers; a `bool` is smaller than a `float`, so its 0 is raised to
    // 1.
    const size_t places = std::max<size_t>(1, sizeof(T) / sizeof(float));
    return track.Width() > 0 && static_cast<size_t>(track.Width()) <= places;
  }

  void Apply(const Track& track, float time) override { Write(Drive(track, time, Rest())); }
  void ReturnToRest() override { Write(Rest()); }

 private:
  const T& Rest() {
    FollowOthers(_rest, _written, _get());
    return _rest;
  }

  void Write(const T& value) {
    // Noted before the setter runs, so that a hook which comes back to this property does not take
    // the new value for someone else's.
    _written = value;
    _set(value);
  }

  Lifetime _owner;
  std::function<T()> _get;
  std::function<void(T)> _set;
  // Must stay below `_get` and above `_written`, since members are initialised in the order of
  // their declaration.
  T _rest = _get();
  T _written = _rest;
};

template <class Owner, class T>
std::unique_ptr<Property> Accessed(Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T)) {
  // The lambdas hold a bare reference to the owner, so `IsAlive` must be asked before each use.
  return std::make_unique<TypedProperty<T>>(
      owner, [&owner, get] { return (owner.*get)(); }, [&owner, set](T to) { (owner.*set)(to); });
}

template <class T>
std::unique_ptr<Property> Stored(const Component& owner, T& field) {
  // Writes straight into the field, without a setter of the component.
  return std::make_unique<TypedProperty<T>>(
      owner, [&field] { return field; }, [&field](T to) { field = std::move(to); });
}

template <class T, class... Others>
std::unique_ptr<Property> FieldOfType(Component& owner, const Fields& fields,
                                      std::string_view name) {
  if (T* field = fields.Find<T>(name)) return Stored(owner, *field);
  if constexpr (sizeof...(Others) > 0) return FieldOfType<Others...>(owner, fields, name);
  return nullptr;
}

std::unique_ptr<Property> FieldOf(Component& owner, std::string_view name) {
  if (name == "enabled") return Accessed(owner, &Component::Enabled, &Component::SetEnabled);
  Fields fields;
  owner.ListFields(fields);
  // A field of another type can be animated only once the type is in this list and has a `Drive`.
  return FieldOfType<float, bool, Vec2, Vec3, Vec4, Color, Asset<Sprite>>(owner, fields, name);
}

std::unique_ptr<Property> AlphaOf(Component& owner) {
  Fields fields;
  owner.ListFields(fields);
  Color* color = fields.Find<Color>("color");
  return color ? Stored(owner, color->a) : nullptr;
}

/// `name` is "field" or "Component.field".
std::unique_ptr<Property> ComponentProperty(const GameObject& object, std::string_view name) {
  std::vector<Component*> owners = object.GetComponents<Component>();
  if (const size_t dot = name.rfind('.'); dot != std::string_view::npos) {
    std::erase_if(owners,
                  [&](Component* owner) { return owner->TypeName() != name.substr(0, dot); });
    name.remove_prefix(dot + 1);
  }
  for (Component* owner : owners) {
    if (auto property = FieldOf(*owner, name)) return property;
  }
  // A second pass, so that a real field called "alpha" on any of the components wins over the
  // alpha of a colour.
  for (Component* owner : owners) {
    if (auto property = name == "alpha" ? AlphaOf(*owner) : nullptr) return property;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<Property> Property::Find(GameObject& object, const Track& track) {
  const std::string& name = track.Property();
  Transform& transform = object.GetTransform();
  if (name == "position") {
    return Accessed(transform, &Transform::LocalPosition, &Transform::SetLocalPosition);
  }
  if (name == "rotation") {
    return Accessed(transform, &Transform::LocalRotation, &Transform::SetLocalRotation);
  }
  if (name == "scale")
    return Accessed(transform, &Transform::LocalScale, &Transform::SetLocalScale);
  if (name == "active") return Accessed(object, &GameObject::ActiveSelf, &GameObject::SetActive);
  // The names above win over fields, so a component's own "scale" is reached only with the
  // component's name in front.
  if (auto property = ComponentProperty(object, name)) return property;
  throw ContentError(track.Place() + ": " + object.Path() + " has no \"" + name + "\" to animate");
}
