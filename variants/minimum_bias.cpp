#include "variants/minimum_bias.hpp"

namespace dmd {

// Each entry is summed in increasing m, and the order of its factors fixes the rounding. The bins
// are the outer loop so that the entries advance side by side.
void minimum_bias(double* G, const Spectrum& z) {
  const int n = z.n;
  const int h = z.N / 2;
  const double N = z.N;
  const bool has_nyquist = z.N % 2 == 0;
  fill_symmetric(G, n,
                 [&](int i, int j) { return has_nyquist ? z.re(i, h) * z.re(j, h) * 0.25 : 0.0; });

  // Bin m also stands for its mirror N-m.
  for (int m = 1; m < z.N - m; ++m)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i <= j; ++i) G[i + j * n] += z.product(i, j, m) * 2.0 * m * m / (N * N);

  fill_symmetric(G, n, [&](int i, int j) {
    const double minus_S = z.scaled ? -G[i + j * n] : -G[i + j * n] / N;
    return i == j ? 1.0 + minus_S : minus_S;
  });
}

}  // namespace dmd
