#include "core/cli/program.hpp"

#include <cstdio>
#include <new>

#include "core/dense/allocation.hpp"
#include "core/platform/failure.hpp"

namespace dmd {

void complain(const char* program, const std::string& message) {
  std::fflush(stdout);  // Keeps the order where both streams go to one place.
  std::fprintf(stderr, "%s: %s\n", program, message.c_str());
}

int run_program(const char* program, const std::function<void()>& body) {
  try {
    body();
    return 0;
  } catch (const Failure& failure) {
    complain(program, failure.what());
    return 1;
  } catch (const std::bad_alloc&) {
    out_of_memory();
  }
}

}  // namespace dmd
