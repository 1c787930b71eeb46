#pragma once

#include <string>
#include <string_view>

/// What the game remembers between runs. A key that is missing, or holds another type or no finite
/// number, reads as the fallback. Writing an unchanged value costs nothing, and changes are saved
/// within half a second.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// Saves every change now.
void Flush();
/// True while the changes can't be saved; they are kept, and tried again every few seconds.
bool SavingFails();

}  // namespace Preferences
