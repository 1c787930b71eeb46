#pragma once

#include <filesystem>
#include <stdexcept>

#include <unistd.h>

/// While this exists, neither the folder nor a file in it can be written.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::filesystem::path& folder) : _folder(folder) {
    namespace fs = std::filesystem;
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const fs::path& file : fs::directory_iterator(folder)) {
      fs::permissions(file, writable, fs::perm_options::remove);
    }
    fs::permissions(folder, fs::perms::all & ~writable);
    if (_isRoot && seteuid(kNobody) != 0) throw std::runtime_error("can't stop being root");
  }
  ~ReadOnlyFolder() {
    if (_isRoot && seteuid(0) != 0) std::abort();
    std::filesystem::permissions(_folder, std::filesystem::perms::owner_all);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;

  std::filesystem::path _folder;
  /// Permissions do not bind root.
  bool _isRoot = geteuid() == 0;
};
