#include "core/platform/c06fpf.hpp"

#include <cmath>
#include <cstddef>

#include "core/platform/fourier.hpp"

namespace dmd {

void c06fpf_(const int* M, const int* N, double* X, const char* /*INIT*/, double* /*TRIG*/,
             double* /*WORK*/, int* IFAIL) {
  if (*M < 1 || *N < 1) {
    *IFAIL = *M < 1 ? 1 : 2;
    return;
  }
  const int length = *N;
  const std::ptrdiff_t stride = *M;
  const double scale = 1.0 / std::sqrt(length);
  RealTransform transform(length);
  for (double* x = X; x != X + stride; ++x) {
    const auto terms = transform(x, stride);
    for (int m = 0; m <= length / 2; ++m) x[m * stride] = terms[m].real() * scale;
    for (int m = 1; m <= (length - 1) / 2; ++m) x[(length - m) * stride] = terms[m].imag() * scale;
  }
  *IFAIL = 0;
}

}  // namespace dmd
