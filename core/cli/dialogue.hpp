#pragma once

// Each question prints its prompt on standard output and reads one word from standard input. An
// answer that is missing or unfit throws BadInput.

#include <string>

namespace dmd {

/// Asks for a whole number, which messages call `name`.
int ask_integer(const char* prompt, const char* name, int least);

/// The first two questions of every program.
int ask_N();
int ask_p();

/// Takes any number, finite or not.
double ask_bandwidth();

/// Asks for a name of at most 19 characters, for the file that messages call `role`.
std::string ask_file_name(const char* prompt, const char* role);

}  // namespace dmd
