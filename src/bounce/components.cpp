#include "bounce/components.h"

#include "engine/scene/component_registry.h"

void RegisterBounceComponents() {}
