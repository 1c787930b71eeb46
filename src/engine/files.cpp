/*
 * Reads and writes whole files in binary, so line endings stay as they are.
 */
#include "engine/files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/errors.h"

std::string ReadFile(const std::string& path) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  std::string bytes;
  char chunk[16384];
  // A file that didn't open skips the loop and throws below, as a failed read does.
  while (file && !std::feof(file.get()) && !std::ferror(file.get())) {
    bytes.append(chunk, std::fread(chunk, 1, sizeof chunk, file.get()));
  }
  if (!file || std::ferror(file.get())) throw ContentError(path + ": the file can't be read");
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent, so there is no folder to make.
  if (!folder.empty()) std::filesystem::create_directories(folder);
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Closing flushes the buffer, so a late write failure still shows in the check below.
  file.close();
  if (!file) throw std::runtime_error(path + ": the file can't be written");
}
