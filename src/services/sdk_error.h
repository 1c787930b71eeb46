#pragma once

#include <optional>
#include <string>

/// What went wrong in an outside service; empty when nothing did.
using SdkError = std::optional<std::string>;
