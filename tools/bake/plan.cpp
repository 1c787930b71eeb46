/*
 * Finds the source files and turns them into jobs, without running any. `PlanJobs` sends each file
 * through `PlanSource`, which picks the kind of job by extension and leaves JSON files to
 * `PlanJson`. Sound recipes are first gathered in one `RecipeBook`, and become jobs only after the
 * last file is read. An error is noted beside its source and planning goes on, so one run can
 * report several.
 */
#include "bake/plan.h"

#include <set>
#include <stdexcept>

#include "bake/drawing/bake_drawing.h"
#include "bake/font/bake_font.h"
#include "bake/sound/recipe_book.h"
#include "bake/sound/synthesiser.h"
#include "bake/sound/wav.h"

namespace bake {
namespace {

// The sorted set gives the same order of jobs whatever order the file system lists files in.
std::set<Path> ListSources(const Path& content) {
  std::set<Path> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
    const bool hidden = entry.path().filename().string().starts_with('.');
    if (entry.is_regular_file() && !hidden)
      sources.insert(entry.path().lexically_relative(content));
  }
  return sources;
}

Job CopyJob(const Path& source, const Output& output) {
  // The lambda holds its own copy, since the job runs after `output` is gone.
  return {source, "", output.bytes, [output] { return std::vector{output}; }};
}

Job DrawingJob(const Path& content, const Path& source) {
  const Drawing drawing = ReadDrawing(content, source);
  return {source, "", drawing.svg, [drawing] { return BakeDrawing(drawing); }};
}

Job FontJob(const Path& source, const std::string& name, const Json& json) {
  const FontRecipe recipe = ReadFontRecipe(name, json);
  // The font's bytes are part of the inputs, so replacing the installed font counts as a change
  // even when the recipe stays the same.
  return {source, "", json.dump() + recipe.typeface, [recipe] { return BakeFont(recipe); }};
}

Job SoundJob(const Path& source, const std::string& name, const Json& recipe) {
  // One source can hold several sounds, so the name serves as the job's item. `ReadRecipe` is
  // called within the job, so its errors appear when the job runs, not while planning.
  return {source, name, recipe.dump(), [name, recipe] {
            const Samples samples = Synthesise(ReadRecipe(recipe));
            const Json details = {{"duration", ToSeconds(samples.size())}};
            return std::vector<Output>{{"sound", name, ".wav", EncodeWav(samples), details}};
          }};
}

void PlanJson(const Path& content, const Path& source, RecipeBook& recipes, Plan& plan) {
  if (!source.stem().has_extension()) throw std::runtime_error("expected the name NAME.KIND.json");
  // For "click.font.json" the stem is "click.font", which splits into the name "click" and the
  // kind "font".
  const std::string name = source.stem().stem().string();
  const std::string kind = source.stem().extension().string().substr(1);
  const Json json = ParseJsonObject(ReadFile(content / source));
  if (kind == "sounds") {
    recipes.Add(source, json);
  } else if (kind == "font") {
    plan.jobs.push_back(FontJob(source, name, json));
  } else {
    // Writes the parsed JSON out anew, so changes to comments or spacing alone do not alter the
    // job's inputs.
    plan.jobs.push_back(CopyJob(source, {kind, name, "." + kind + ".json", json.dump()}));
  }
}

// Files with other extensions are passed over without an error.
void PlanSource(const Path& content, const Path& source, RecipeBook& recipes, Plan& plan) {
  if (source.extension() == ".json") {
    PlanJson(content, source, recipes, plan);
  } else if (source.extension() == ".svg") {
    plan.jobs.push_back(DrawingJob(content, source));
  } else if (source.extension() == ".glsl") {
    const Output shader{"shader", source.stem().string(), ".glsl", ReadFile(content / source)};
    plan.jobs.push_back(CopyJob(source, shader));
  }
}

}  // namespace

Plan PlanJobs(const Path& content) {
  Plan plan;
  RecipeBook recipes;
  for (const Path& source : ListSources(content)) {
    try {
      PlanSource(content, source, recipes, plan);
    } catch (const std::exception& error) {
      plan.errors.push_back(source.generic_string() + ": " + error.what());
    }
  }
  for (const auto& [name, entry] : recipes.Entries()) {
    try {
      // Abstract recipes get no job of their own. `Resolve` is called inside the try block, so a
      // recipe that fails costs only its own sound.
      if (!entry.abstract) plan.jobs.push_back(SoundJob(entry.source, name, recipes.Resolve(name)));
    } catch (const std::exception& error) {
      plan.errors.push_back(entry.source.generic_string() + ": " + name + ": " + error.what());
    }
  }
  return plan;
}

}  // namespace bake
