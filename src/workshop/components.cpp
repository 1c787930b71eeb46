#include "workshop/components.h"

#include "engine/scene/component_registry.h"

void RegisterWorkshopComponents() {}
