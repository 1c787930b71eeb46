/*
 * Reads and writes whole files, parses JSON objects and hashes bytes. Failures to read, write or
 * parse leave as exceptions, and `WriteFile` goes through `ReadFile` to learn whether there is
 * anything to write.
 */
#include "bake/files.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace bake {

std::string ReadFile(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
  if (exists(file) && ReadFile(file) == bytes) return;
  create_directories(file.parent_path());
  // The draft lies beside the target, so the rename stays within one file system and replaces the
  // old bytes in one go.
  const Path draft = file.string() + ".draft";
  std::ofstream stream(draft, std::ios::binary);
  stream << bytes;
  // Closing flushes what is still buffered, so that a full disk shows in the check below, before
  // the old file is replaced.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + file.string());
  rename(draft, file);
}

Json ParseJsonObject(std::string_view text) {
  // One set of keys for each object still open, innermost last: {"a": {"a": 1}} passes, while
  // {"a": 1, "a": 2} throws.
  std::vector<std::set<std::string>> openObjects;
  const auto refuseRepeats = [&](int, Json::parse_event_t event, const Json& value) {
    if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
    if (event == Json::parse_event_t::object_end) openObjects.pop_back();
    if (event == Json::parse_event_t::key &&
        !openObjects.back().insert(value.get<std::string>()).second) {
      throw std::runtime_error("the key " + value.dump() + " appears twice in one object");
    }
    return true;
  };
  Json json = Json::parse(text, refuseRepeats, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  if (!json.is_object()) throw std::runtime_error("expected a JSON object");
  return json;
}

std::uint64_t Hash(std::string_view bytes) {
  constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325;
  constexpr std::uint64_t kFnvPrime = 0x100000001b3;
  std::uint64_t hash = kFnvOffset;
  // The byte is unsigned, so values above 127 are not sign-extended. The product wraps modulo
  // 2^64.
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * kFnvPrime;
  return hash;
}

}  // namespace bake
