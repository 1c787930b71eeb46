#include "weapons/components.h"

#include "engine/scene/component_registry.h"

void RegisterWeaponComponents() {}
