#include "services/components.h"

#include "engine/scene/component_registry.h"

void RegisterServiceComponents() {}
