#include "foundation/components.h"

#include "engine/scene/component_registry.h"

void RegisterFoundationComponents() {}
