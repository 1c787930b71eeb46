#include "interaction/components.h"

#include "engine/scene/component_registry.h"

void RegisterInteractionComponents() {}
