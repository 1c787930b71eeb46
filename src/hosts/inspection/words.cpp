/*
 * Cuts a script line into words and reads numbers from them. ToNumber does the reading for all the
 * others: ToPair passes on its empty result, while ParseNumber and ParseAmount turn it into an
 * error that quotes the word.
 */
#include "hosts/inspection/words.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  bool inWord = false;
  bool quoted = false;
  for (const char letter : line) {
    if (!quoted && std::isspace(static_cast<unsigned char>(letter))) {
      inWord = false;
      continue;
    }
    // Only at the start of a word does `#` open a comment; `a#b` stays whole.
    if (!inWord && letter == '#') break;
    if (!inWord) words.emplace_back();
    inWord = true;
    // Quotes are dropped but don't end a word: `"a b"c` gives `a bc`, and `""` gives an empty
    // word.
    if (letter == '"') {
      quoted = !quoted;
    } else {
      words.back() += letter;
    }
  }
  if (quoted) throw std::runtime_error("a quote is not closed");
  return words;
}

std::optional<double> ToNumber(std::string_view word) {
  const std::string text(word);
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it can't use, so `12px` leaves `end` at `p`. It also
  // accepts `inf` and `nan`, which isfinite refuses.
  if (text.empty() || *end != '\0' || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<Vec2> ToPair(std::string_view word, char separator) {
  const std::size_t at = word.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  const auto x = ToNumber(word.substr(0, at));
  // A second separator stays in this half, so `1,2,3` is no pair.
  const auto y = ToNumber(word.substr(at + 1));
  if (!x || !y) return std::nullopt;
  return Vec2(*x, *y);
}

double ParseNumber(std::string_view word) {
  if (const auto number = ToNumber(word)) return *number;
  throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
}

double ParseAmount(std::string_view word) {
  const double number = ParseNumber(word);
  if (number < 0) throw std::runtime_error(fmt::format("{} is negative", word));
  return number;
}
