#include "variants/minimum_bias.hpp"

namespace dmd {
namespace {

double entry(const Spectrum& z, int i, int j) {
  const int h = z.N / 2;
  const double N = z.N;
  double S = z.re(i, h) * z.re(j, h) * 0.25;
  // Bin m also stands for its mirror N-m. The order of the factors fixes the rounding.
  for (int m = 1; m < h; ++m) S += z.product(i, j, m) * 2.0 * m * m / (N * N);
  const double G = z.scaled ? -S : -S / N;
  return i == j ? 1.0 + G : G;
}

}  // namespace

void minimum_bias(double* G, const Spectrum& z) {
  fill_symmetric(G, z.n, [&](int i, int j) { return entry(z, i, j); });
}

}  // namespace dmd
