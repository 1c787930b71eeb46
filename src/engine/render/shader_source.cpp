/*
 * Loads a shader by name from the content index and pastes its includes into the text.
 */
#include "engine/render/shader_source.h"

#include <string_view>

#include "engine/assets/content_index.h"
#include "engine/errors.h"
#include "engine/files.h"
#include "engine/shared.h"

namespace {

constexpr std::string_view kInclude = "#include \"";
constexpr int kMostIncludes = 16;

std::string ReadShader(const std::string& name) {
  const ContentIndex::Entry* entry = Shared<ContentIndex>().Find("shader", name);
  if (!entry) throw ContentError("no shader is named \"" + name + "\"");
  return ReadFile(entry->path);
}

}  // namespace

std::string ShaderSource(const std::string& name) {
  std::string source = ReadShader(name);
  // The search starts from the top after each paste, so includes within pasted text are found too.
  // The bound ends a cycle, which would otherwise go on for ever.
  for (int i = 0; i < kMostIncludes; ++i) {
    const size_t start = source.find(kInclude);
    if (start == source.npos) return source;
    const size_t nameStart = start + kInclude.size();
    const std::string included = source.substr(nameStart, source.find('"', nameStart) - nameStart);
    // Replaces the directive up to its closing quote: for an include named noise, 10 + 5 + 1
    // characters.
    source.replace(start, kInclude.size() + included.size() + 1, ReadShader(included));
  }
  throw ContentError("shader \"" + name + "\" includes itself");
}
