#pragma once

// Answers and weight files are words separated by white space.

#include <cstdio>
#include <optional>
#include <string>

namespace dmd {

/// The next word, of any length; empty at the end of the stream or after an error.
std::string read_word(std::FILE* stream);

/// The word's value if all of it is a decimal integer in the 32-bit range.
std::optional<int> as_integer(const std::string& word);

/// The word's value if all of it is a number in a form that "%lf" takes, "inf" and "nan" included.
std::optional<double> as_number(const std::string& word);

/// The word in quotes, made short and printable for a message.
std::string quote(const std::string& word);

}  // namespace dmd
