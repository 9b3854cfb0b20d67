/*
 * Runs the common solver dialogue with egnfftnag, a bandwidth and weight warnings.
 */
#include "core/cli/solver_program.hpp"

int main() {
  return dmd::run_solver({.name = "dpssolve",
                          .driver = dmd::egnfftnag,
                          .asks_bandwidth = true,
                          .leaves_weights_out = true});
}
