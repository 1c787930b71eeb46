/*
 * Gives each host a temporary data folder of its own, deleted with it, and finds the baked content
 * beside the program.
 */
#include "support/test_host.h"

#include <cstdlib>

namespace fs = std::filesystem;

TestHost::TestHost() {
  // mkdtemp replaces the X's in place, so it needs a writable string.
  std::string pattern = fs::temp_directory_path() / "dryfire-XXXXXX";
  _dataFolder = mkdtemp(pattern.data());
}

TestHost::~TestHost() { fs::remove_all(_dataFolder); }

std::vector<std::string> TestHost::ContentFolders() const {
  // Starting from the executable makes the result independent of the working directory.
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
  return {program / BAKED_CONTENT, program / BAKED_FIXTURES};
}
