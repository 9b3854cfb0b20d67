/*
 * Asks for one value at a time: ask() prints the prompt, reads a word and hands it to a parser,
 * and throws BadInput if the parser gives nothing. The questions share standard input, so a
 * program must ask them in the order in which its answers come.
 */
#include "core/cli/dialogue.hpp"

#include <climits>
#include <cstdio>

#include "core/cli/words.hpp"
#include "core/solver/checks.hpp"

namespace dmd {
namespace {

constexpr std::size_t longest_file_name = 19;

/// `parse` gives nothing for an answer that is not `expected`.
template <typename Parse>
auto ask(const char* prompt, const std::string& subject, const std::string& expected, Parse parse) {
  std::fputs(prompt, stdout);
  std::fflush(stdout);  // A program at the other end of a pipe may be waiting for it.
  const std::string word = read_word(stdin);
  const auto value = parse(word);
  if (!value)
    throw BadInput(text("the answer for ", subject, " is ", word.empty() ? "missing" : quote(word)),
                   "it must be " + expected);
  return *value;
}

std::optional<std::string> as_file_name(const std::string& word) {
  // read_word() ends a word at a null character, and such a name would be cut short when passed on
  // as a C string.
  if (word.empty() || word.size() > longest_file_name || word.back() == '\0') return std::nullopt;
  return word;
}

}  // namespace

int ask_integer(const char* prompt, const char* name, int least) {
  const int value =
      ask(prompt, name, text("a whole number from ", least, " to ", INT_MAX), as_integer);
  // as_integer() settles only the range of int. An answer of 0 for N parses, and the lower bound
  // is left to this check.
  check_at_least(name, value, least);
  return value;
}

int ask_N() {
  return ask_integer("Enter N\n", "N", 1);
}

int ask_p() {
  return ask_integer("Enter p\n", "p", 1);
}

double ask_bandwidth() {
  return ask("Enter the bandwidth\n", "the bandwidth", "a number", as_number);
}

std::string ask_file_name(const char* prompt, const char* role) {
  return ask(prompt, role, text("a file name of at most ", longest_file_name, " characters"),
             as_file_name);
}

}  // namespace dmd
