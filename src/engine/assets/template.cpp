#include "engine/assets/template.h"

#include "engine/assets/tree_loader.h"

void ObjectTemplate::Load(const FieldReader& source) { _root = &TreeLoader::Load(Name(), source); }
