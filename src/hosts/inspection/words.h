#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

/// Splits at spaces outside double quotes, and drops a `#` comment.
std::vector<std::string> SplitWords(const std::string& line);

/// Nothing unless the whole word is a finite number.
std::optional<double> ToNumber(std::string_view word);
/// Two numbers around a separator, as in `640,360` or `1280x720`.
std::optional<Vec2> ToPair(std::string_view word, char separator);

/// These throw for a word that is no such number.
double ParseNumber(std::string_view word);
double ParseAmount(std::string_view word);  // not negative
