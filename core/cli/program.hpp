#pragma once

#include <functional>
#include <string>

namespace dmd {

/// Writes one line on standard error, under the program's name.
void complain(const char* program, const std::string& message);

/// Runs the body of a program and returns its exit status: 0, or 1 after reporting a failure.
int run_program(const char* program, const std::function<void()>& body);

}  // namespace dmd
