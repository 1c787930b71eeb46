#pragma once

#include <string>

#include "engine/scene/instantiate.h"

namespace Game {

/// The base of the game's components. One that is `persistant` leaves a snapshot of itself in the
/// preferences when it is destroyed.
class MonoBehaviour : public Component {
 public:
  /// Whether this came from `InstantiateObject`.
  bool Instantiated() const { return _instantiated; }

  /// `Instantiate`, in any of its forms, that also marks the copy's active behaviours.
  template <class Original, class... Place>
  static auto InstantiateObject(Original&& original, Place... place) {
    const auto copy = Instantiate(original, place...);
    if (copy) MarkInstantiated(copy->GetTransform().GetGameObject());
    return copy;
  }

 protected:
  void Describe(Fields& fields) override;
  void OnDestroy() override;
  virtual std::string GetSaveAtPlay();

  bool persistant = false;

 private:
  static void MarkInstantiated(GameObject& copy);

  bool _instantiated = false;
};

}  // namespace Game
