#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// A set of layers, one bit for each.
using LayerMask = uint32_t;

/// The layers that cameras and physics queries select objects by. The project asset names them.
namespace Layers {

inline constexpr LayerMask kAll = ~LayerMask{0};

/// Throws a `ContentError` for a name that the project does not list.
int FromName(std::string_view name);
LayerMask Mask(std::initializer_list<std::string_view> names);
inline bool Contains(LayerMask mask, int layer) { return (mask >> layer) & 1; }

}  // namespace Layers
