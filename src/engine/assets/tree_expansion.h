#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"

/// An object's JSON with every "extends" merged in, parameter filled and "repeat" made.
Json ExpandTree(const FieldReader& source);

/// The param that the tree, with its bases, gives as the whole value of `field` of the component
/// written as `component`, on the object that `path` leads to from the root.
std::optional<std::string> ParameterOfField(const FieldReader& source,
                                            const std::vector<std::string>& path,
                                            const std::string& component, const std::string& field);
