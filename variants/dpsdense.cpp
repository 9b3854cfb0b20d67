/*
 * Runs the shared solver program with the eigen driver, bandwidth prompt and result printing
 * enabled.
 */
#include "core/cli/solver_program.hpp"

int main() {
  return dmd::run_solver(
      {.name = "dpsdense", .driver = dmd::eigen, .asks_bandwidth = true, .prints_results = true});
}
