#pragma once

#include <cstdlib>
#include <filesystem>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

/// While this exists, neither the folder nor a file in it can be written, not even by root.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::filesystem::path& folder) : _folder(folder) {
    namespace fs = std::filesystem;
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const fs::path& file : fs::directory_iterator(folder)) {
      fs::permissions(file, writable, fs::perm_options::remove);
    }
    fs::permissions(folder, fs::perms::all & ~writable);
    SetBoundByPermissions(true);
  }
  ~ReadOnlyFolder() {
    SetBoundByPermissions(false);
    std::filesystem::permissions(_folder, std::filesystem::perms::owner_all);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

 private:
  /// Root gives up only its right to override them: as another user it might not reach the content.
  static void SetBoundByPermissions(bool bound) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, rights) != 0) std::abort();
    const auto right = rights[0].permitted & CAP_TO_MASK(CAP_DAC_OVERRIDE);
    rights[0].effective = bound ? rights[0].effective & ~right : rights[0].effective | right;
    if (syscall(SYS_capset, &header, rights) != 0) std::abort();
  }

  std::filesystem::path _folder;
};
