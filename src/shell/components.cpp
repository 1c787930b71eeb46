#include "shell/components.h"

#include "engine/scene/component_registry.h"

void RegisterShellComponents() {}
