#include <cmath>

#include "core/functions.hpp"

namespace dmd {
namespace {

void determinant(const double* T, int ldt, int n, double& mantissa, double& exponent) {
  mantissa = 1.0;
  exponent = 0.0;
  for (int i = 0; i < n; ++i) {
    mantissa *= column(T, ldt, i)[i];
    if (mantissa == 0.0 || !std::isfinite(mantissa)) return;
    while (std::abs(mantissa) < 1.0) {
      mantissa *= 10.0;
      exponent -= 1.0;
    }
    while (std::abs(mantissa) >= 10.0) {
      mantissa /= 10.0;
      exponent += 1.0;
    }
  }
}

/// Returns 0, or the column (from 1) of the zero on the diagonal at which it stopped.
int invert(double* T, int ldt, int n, bool upper) {
  for (int step = 0; step < n; ++step) {
    // Column k has step + 1 elements in the triangle, from row `top` down.
    const int k = upper ? step : n - 1 - step;
    const int top = upper ? 0 : k;
    double* tk = column(T, ldt, k);
    if (tk[k] == 0.0) return k + 1;
    tk[k] = 1.0 / tk[k];
    blas_scale(step, -tk[k], upper ? tk : tk + k + 1);

    for (int later = step + 1; later < n; ++later) {
      double* tj = column(T, ldt, upper ? later : n - 1 - later);
      const double multiple = tj[k];
      tj[k] = 0.0;
      blas_add_multiple(step + 1, multiple, tk + top, tj + top);
    }
  }
  return 0;
}

}  // namespace

void dtrdi_(double* T, const int* LDT, const int* N, double* DET, const int* JOB, int* INFO) {
  if (*JOB / 100 != 0) determinant(T, *LDT, *N, DET[0], DET[1]);
  if (*JOB / 10 % 10 != 0) *INFO = invert(T, *LDT, *N, *JOB % 10 != 0);
}

}  // namespace dmd
