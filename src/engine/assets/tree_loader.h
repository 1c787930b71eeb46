#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/drawing_placement.h"
#include "engine/assets/field_reader.h"

/// Builds an inert object tree from JSON. What is wrong with it is thrown as a `ContentError`, and
/// nothing is then left behind.
class TreeLoader {
 public:
  static GameObject& Load(const std::string& name, const FieldReader& source);
  /// An object named after the scene, whose children are the scene's roots.
  static GameObject& LoadScene(const std::string& name);

 private:
  struct UnreadComponent {
    Component* component;
    /// The key that the component was written under.
    std::string key;
    FieldReader fields;
  };

  explicit TreeLoader(const FieldReader& source) : _source(source) {}

  void Build(GameObject& object, Json& json, std::optional<DrawingPlacement> placement);
  void AddComponents(GameObject& object, Json& json, const std::string& place);
  void ReadComponents();
  void Validate(const UnreadComponent& unread) const;

  const FieldReader& _source;
  std::vector<UnreadComponent> _unread;
};
