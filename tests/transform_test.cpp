/*
 * Checks the real transform and the small projected matrices against sums written straight from
 * the definitions. expect_both_forms() runs a Gram through by_c06fpf and by_engine, and both must
 * match the same expected matrix. That matrix comes from dft(), one bin at a time, or from a
 * closed formula where the column is long. The memory test limits the address space of the whole
 * process, so it has to put the old limit back.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "core/functions.hpp"
#include "core/platform/fourier.hpp"
#include "core/solver/band_limited.hpp"
#include "tests/support/definitions.hpp"
#include "variants/minimum_bias.hpp"

namespace dmd::test {
namespace {

Dense small_matrix(const Projection& projection, const Dense& Z) {
  // Starting from NaN makes an element that is never written fail the comparison, because
  // distance() then gives infinity.
  Dense G(Z.n, Z.n, NAN);
  Dense buffer(Z.m, Z.n, NAN);
  Dense scratch(Z.m, Z.n, NAN);
  projection.form(
      G.data(), {Columns::Role::basis, Z.data(), nullptr, Z.m, Z.n, buffer.data(), scratch.data()});
  return G;
}

/// Re(conj(ẑ_i(m))·ẑ_j(m)) / N.
double bin_product(const Dense& Z, int i, int j, int m) {
  return std::real(std::conj(dft(Z, i, m)) * dft(Z, j, m)) / Z.m;
}

void expect_both_forms(const Gram& gram, const Dense& Z, const Dense& expected) {
  for (const Projection& form : {by_c06fpf(gram), by_engine(gram)})
    EXPECT_LT(distance(small_matrix(form, Z).values, expected.values), 1e-13) << "N = " << Z.m;
}

TEST(Transform, AgreesWithItsDefinition) {
  for (const int N : {1, 2, 3, 8, 15, 30, 97, 2 * 211, 1009}) {
    const Dense Z = random_matrix(N, 3);
    const Dense expected = tabulate(3, N, [&](int c, int k) {
      // Real parts come first, then imaginary parts in reverse: for N = 8, places 0 to 4 hold the
      // real parts of bins 0 to 4, and places 5, 6, 7 the imaginary parts of bins 3, 2, 1.
      return (2 * k <= N ? dft(Z, c, k).real() : dft(Z, c, N - k).imag()) / std::sqrt(N);
    });
    Dense X = transposed(Z);
    int ifail = 1;
    c06fpf_(&X.m, &N, X.data(), "i", Dense(N, 2).data(), Dense(N, 3).data(), &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_LT(distance(X.values, expected.values), 1e-14) << "N = " << N;
  }
}

TEST(Transform, ThrowsInsteadOfAbortingWhenMemoryIsShort) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer cannot run in a limited address space";
#endif
  rlim_t pages_in_use = 0;
  std::ifstream("/proc/self/statm") >> pages_in_use;
  rlimit before{};
  getrlimit(RLIMIT_AS, &before);
  // Enough for the samples and the terms, but not for a plan.
  const rlimit limited{pages_in_use * getpagesize() + 24'000'000, before.rlim_max};
  setrlimit(RLIMIT_AS, &limited);
  EXPECT_THROW(RealTransform(1'000'003), std::bad_alloc);
  setrlimit(RLIMIT_AS, &before);
}

TEST(BandLimitedGram, AgreesWithItsDefinition) {
  struct Case {
    int N;
    double w;
    int L;
  };
  // In each case L is the whole part of w * N, but at least 1: 0.125 * 32 gives 4, and 0.124 * 32
  // = 3.968 gives 3. The sum then covers the bins from 1 - L to L - 1.
  for (const Case c : {Case{1, 0.5, 1},
                       {2, 0.5, 1},
                       {32, 0.124, 3},
                       {32, 0.125, 4},
                       {31, 0.5, 15},
                       {32, 0.06, 1},
                       {32, -1e300, 1}}) {
    const Dense Z = random_matrix(c.N, 3);
    const Dense expected = tabulate(3, 3, [&](int i, int j) {
      double total = 0.0;
      for (int m = 1 - c.L; m < c.L; ++m) total += bin_product(Z, i, j, m);
      return total;
    });
    expect_both_forms(band_limited(c.w), Z, expected);
  }
}

TEST(BandLimitedGram, EndsAtTheLastTermOfTheTransform) {
  const Dense Z = random_matrix(8, 2);
  EXPECT_TRUE(same_bits(small_matrix(by_c06fpf(band_limited(1e300)), Z).values,
                        small_matrix(by_c06fpf(band_limited(1.0)), Z).values));
}

TEST(MinimumBiasGram, AgreesWithItsDefinition) {
  for (const int N : {1, 2, 3, 4, 31, 64}) {
    const Dense Z = random_matrix(N, 3);
    const Dense S = tabulate(3, 3, [&](int i, int j) {
      double total = 0.0;
      for (int m = -(N - 1) / 2; m <= N / 2; ++m) total += bin_product(Z, i, j, m) * m * m / N / N;
      return total;
    });
    // The constant part is the identity, not the product of Z with itself, which shows here
    // because these random columns are not orthonormal.
    expect_both_forms(minimum_bias, Z, unit_vectors(3, 3) - S);
  }
}

TEST(MinimumBiasGram, GivesALongCosineOneMinusItsSquaredFrequency) {
  const int N = 100'000;  // N² and 2·m² are beyond the 32-bit range.
  // The square root scales the column to length 1. Its frequency is 2 / 5 = 0.4, so the expected
  // value is 1 - 0.16 = 0.84.
  const Dense Z = tabulate(N, 1, [](int t, int) {
    return std::sqrt(2.0 / N) * std::cos(2 * std::numbers::pi * (2 * t % 5) / 5);
  });
  expect_both_forms(minimum_bias, Z, Dense(1, 1, 1 - 0.4 * 0.4));
}

}  // namespace
}  // namespace dmd::test
