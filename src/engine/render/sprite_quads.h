#pragma once

#include <vector>

#include "engine/render/quads.h"

/// Appends the quads that show the sprite over `area` of the transform's xy plane. They take in
/// `marginTexels` of the sheet's padding, as a sprite in pieces always does.
void AppendSpriteQuads(const Sprite& sprite, const Mat4& transform, Rect area, Color color,
                       std::vector<Quad>& quads, float marginTexels = 0);
