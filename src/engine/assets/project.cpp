/*
 * Lists the project's designer fields and gives access to the loaded asset, which LoadedProject
 * holds on to.
 */
#include "engine/assets/project.h"

#include "engine/assets/fields.h"
#include "engine/shared.h"

namespace {

struct LoadedProject {
  // `Get` throws when there is no such asset, so this is never null.
  Asset<Project> asset = Resources::Get<Project>("Project");
};

}  // namespace

const Project& Project::Current() { return *Shared<LoadedProject>().asset; }

void Project::Describe(Fields& fields) {
  fields.Add("productName", productName);
  fields.Add("identifier", identifier);
  fields.Add("version", version);
  fields.Add("scenes", scenes);
  fields.Add("layers", layers);
}
