#include "core/platform/c06fpf.hpp"

#include <cmath>
#include <cstddef>
#include <optional>

#include "core/platform/fourier.hpp"

namespace dmd {
namespace {

/// Planning costs more than transforming a block, and a solver needs only one length.
RealTransform& transform_of_length(int N) {
  thread_local std::optional<RealTransform> latest;
  if (!latest || latest->length() != N) latest.emplace(N);
  return *latest;
}

}  // namespace

void c06fpf_(const int* M, const int* N, double* X, const char* /*INIT*/, double* /*TRIG*/,
             double* /*WORK*/, int* IFAIL) {
  if (*M < 1 || *N < 1) {
    *IFAIL = *M < 1 ? 1 : 2;
    return;
  }
  const int length = *N;
  const std::ptrdiff_t stride = *M;
  const double scale = 1.0 / std::sqrt(length);
  RealTransform& transform = transform_of_length(length);
  for (double* x = X; x != X + stride; ++x) {
    const auto terms = transform(x, stride);
    for (int m = 0; m <= length / 2; ++m) x[m * stride] = terms[m].real() * scale;
    for (int m = 1; m <= (length - 1) / 2; ++m) x[(length - m) * stride] = terms[m].imag() * scale;
  }
  *IFAIL = 0;
}

}  // namespace dmd
