#include "ads/components.h"

#include "engine/scene/component_registry.h"

void RegisterAdComponents() {}
