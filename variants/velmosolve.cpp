/*
 * Runs the shared solver program with the egnfftnagvelmo driver, leaving weights out.
 */
#include "core/cli/solver_program.hpp"
#include "core/functions.hpp"

int main() {
  return dmd::run_solver(
      {.name = "velmosolve", .driver = dmd::egnfftnagvelmo, .leaves_weights_out = true});
}
