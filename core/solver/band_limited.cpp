/*
 * Forms each Gram entry by summing the products of two columns' spectra over the lowest L
 * frequency bins.
 */
#include "core/solver/band_limited.hpp"

#include <algorithm>

namespace dmd {
namespace {

int bin_count(double w, int N) {
  const double bins = w * N;
  // With w = 0.1 and N = 64, 6.4 becomes 6 bins; a negative or NaN product gives 1.
  return bins > 1.0 ? static_cast<int>(std::min<double>(bins, N)) : 1;
}

double entry(const Spectrum& z, int i, int j, int L) {
  double total = z.scaled ? z.re(i, 0) * z.re(j, 0) : z.product(i, j, 0);
  // Bin m also stands for its mirror N-m.
  for (int m = 1; m < L; ++m) total += z.product(i, j, m) * 2.0;
  return z.scaled ? total : total / z.N;
}

}  // namespace

Gram band_limited(double w) {
  return [w](double* G, const Spectrum& z) {
    const int L = bin_count(w, z.N);
    fill_symmetric(G, z.n, [&](int i, int j) { return entry(z, i, j, L); });
  };
}

}  // namespace dmd
