#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/samples.h"

namespace bake {

/// Makes the sound of a recipe: always the same one.
Samples Synthesise(const Recipe& recipe);

}  // namespace bake
