/*
 * Turns a Failure thrown by a program's body into a message and exit status 1.
 */
#include "core/cli/program.hpp"

#include <new>

#include "core/dense/allocation.hpp"
#include "core/dense/print.hpp"
#include "core/platform/failure.hpp"

namespace dmd {

void complain(const char* program, const std::string& message) {
  print_error(text(program, ": ", message, "\n").c_str());
}

int run_program(const char* program, const std::function<void()>& body) {
  try {
    body();
    return 0;
  } catch (const Failure& failure) {
    complain(program, failure.what());
    return 1;
  } catch (const std::bad_alloc&) {
    // Prints its own message and exits, so nothing is returned from here.
    out_of_memory();
  }
}

}  // namespace dmd
