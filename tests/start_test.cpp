/*
 * Pins the row builders and the start block to worked numbers, to formulas evaluated in one fixed
 * order, and to the rules for a sound basis. The rows are filled through raw pointers, while the
 * start block comes from constructing a Problem. Some tests compare exact values or bits, so a
 * mathematically equal rearrangement of the arithmetic can fail them.
 */
#include "guess/start.hpp"

#include <cmath>

#include "core/functions.hpp"
#include "tests/support/definitions.hpp"

namespace dmd::test {
namespace {

constexpr double pi = 3.14159265358979;

TEST(Rows, MatchTheWorkedValues) {
  Vector M1(4);
  prolate_row(M1.data(), 4, 0.25);
  EXPECT_LT(distance(M1, {0.5, 0.318309886184, 0, -0.106103295395}), 1e-12);
  // With pi cut to 3.14159265358979, sin(pi) is about 3.2e-15, and dividing it by 2 * pi leaves
  // 5.1e-16 instead of 0.
  EXPECT_NEAR(M1[2], 5.1e-16, 1e-17);
  minimum_bias_row(M1.data(), 4);
  EXPECT_LT(distance(M1, {0.91666666666667, 0.0506605918212, -0.0126651479553, 0.0056289546468}),
            1e-13);
  EXPECT_EQ(M1[0], 0.91666666666667);
}

TEST(Rows, RoundInAFixedOrder) {
  Vector prolate(300);
  Vector minimum_bias(300);
  prolate_row(prolate.data(), 300, 0.013);
  minimum_bias_row(minimum_bias.data(), 300);
  for (int i = 1; i < 300; ++i) {
    ASSERT_EQ(prolate[i], std::sin(((2 * i) * 0.013) * pi) / (i * pi));
    ASSERT_EQ(minimum_bias[i], std::pow(-1.0, i + 1) / ((((2.0 * pi) * pi) * i) * i));
  }
}

TEST(StartBlock, MatchesTheWorkedValues) {
  EXPECT_LT(distance(Problem(weights(3), 1, 0, 0).X.values, {0.5, 0.70710678119, 0.5}), 1e-11);
  EXPECT_EQ(Problem({-3.0}, 1, 0, 0).X.values, Vector{-1.0});
  Dense Q(3, 2);
  sine_basis(Q.data(), 3, 2);
  EXPECT_NEAR(Q(1, 1), 2.3e-15, 1e-16);
}

TEST(StartBlock, KeepsTheBitsOfASoundBlock) {
  const Problem example = Problem::example(0);
  const Dense Z = tabulate(256, 4, [&](int i, int k) {
    return example.I[i] * (std::sqrt(2.0 / 257) * std::sin(((i + 1) * (k + 1)) * (pi / 257)));
  });
  Dense T = transposed(Z) * Z;
  chol(T.data(), 4);
  const int job = 11;
  int info = 0;
  dtrdi_(T.data(), &T.m, &T.n, nullptr, &job, &info);
  EXPECT_TRUE(same_bits(example.X.values, (Z * T).values));
}

TEST(StartBlock, IsSoundWhenTheWeightedSinesAreNearlyDependent) {
  for (const int p : {20, 24, 128}) {
    // The gap zeroes 128 of the 256 rows, so p = 128 takes up the whole space that is left.
    const Problem problem(weights(256, {{50, 177}}), p, 0, 0.1);
    expect_sound(problem.X, problem.I);
  }
}

}  // namespace
}  // namespace dmd::test
