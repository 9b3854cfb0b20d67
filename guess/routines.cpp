#include "core/functions.hpp"
#include "core/solver/argument_lists.hpp"

namespace dmd {
namespace {

LanczosMethod silent_lanczos() {
  return {by_operator()};
}

DriverMethod silent_driver() {
  return {silent_lanczos(), seven_passes};
}

}  // namespace

constinit Lanczos& dpsguess::lanczos1 = lanczos_routine<silent_lanczos>;
constinit Driver& dpsguess::eigen = driver_routine<silent_driver>;

void velmoguess::chol(double* A, int n) {
  cholesky(A, n, 1e-16);
}

}  // namespace dmd
