#pragma once

#include <string>

/// The text of a shader, with each `#include "Name"` line replaced by that shader's.
std::string ShaderSource(const std::string& name);
