/*
 * Splits a stream into words and converts a word to a number only if the whole of it was used, so
 * "12x" gives nothing rather than 12.
 */
#include "core/cli/words.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace dmd {
namespace {

bool took_all(const std::string& word, const char* end) {
  // An empty word needs its own test, since its end equals its start. A null character stops the
  // conversion before the end of the word, so such a word is refused too.
  return !word.empty() && end == word.c_str() + word.size();
}

}  // namespace

std::string read_word(std::FILE* stream) {
  int c = std::getc(stream);
  while (std::isspace(c)) c = std::getc(stream);
  std::string word;
  for (; c != EOF && !std::isspace(c); c = std::getc(stream)) {
    word += static_cast<char>(c);
    if (c == '\0') break;  // Not text, so no white space need ever come.
  }
  return word;
}

std::optional<int> as_integer(const std::string& word) {
  char* end = nullptr;
  const long long value = std::strtoll(word.c_str(), &end, 10);
  // For a value beyond its range strtoll() returns the nearest limit, which is outside int as
  // well, so errno need not be checked.
  if (!took_all(word, end) || !std::in_range<int>(value)) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<double> as_number(const std::string& word) {
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  if (!took_all(word, end)) return std::nullopt;
  return value;
}

std::string quote(const std::string& word) {
  constexpr std::size_t longest = 60;
  std::string shown = word.substr(0, longest);
  // Taking an unsigned char keeps bytes above 127 from reaching iscntrl() as negative numbers, for
  // which it is undefined.
  const auto is_control = [](unsigned char c) { return std::iscntrl(c) != 0; };
  std::replace_if(shown.begin(), shown.end(), is_control, '?');
  return '"' + shown + (word.size() > longest ? "...\"" : "\"");
}

}  // namespace dmd
