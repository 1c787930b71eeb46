#pragma once

#include <string>
#include <string_view>

/// The whole of a file. Throws a `ContentError` if it can't be read.
std::string ReadFile(const std::string& path);

/// Makes the file's folder if need be. Throws if the file can't be written.
void WriteFile(const std::string& path, std::string_view bytes);
