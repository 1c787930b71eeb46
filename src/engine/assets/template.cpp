#include "engine/assets/template.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/tree_loader.h"

void ObjectTemplate::Load(const FieldReader& source) {
  // One written in place goes by the name of what it extends.
  if (Name().empty() && source.Has("extends")) SetName(source.Member("extends").AsString());
  _root = &TreeLoader::Load(Name(), source);
}
