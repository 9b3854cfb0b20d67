/*
 * Checks the dense factorisations and the repair of blocks on small matrices whose results are
 * known or can be multiplied back. Entries that a routine must not read are set to NaN, and those
 * that it must not write hold a marker or are compared with their old values. Printed warnings are
 * part of the contract, so capture collects them. Exact comparisons pin the order of rounding,
 * while the others allow a small distance.
 */
#include <array>
#include <cmath>

#include "core/dense/orthonormal.hpp"
#include "core/functions.hpp"
#include "tests/support/definitions.hpp"

namespace dmd::test {
namespace {

TEST(Cholesky, RecoversTheFactorFromTheUpperTriangleAlone) {
  // Values go column by column. R'R has the integer pivots 4, 9 and 25, so each root is exact and
  // the factor can be compared without a tolerance.
  const Dense R(3, 3, {2, 0, 0, -1, 3, 0, 4, -2, 5});
  Dense A = transposed(R) * R;
  A(1, 0) = A(2, 0) = A(2, 1) = NAN;
  EXPECT_EQ(capture([&] { chol(A.data(), 3); }).out, "");
  EXPECT_EQ(A.values, R.values);
}

TEST(Cholesky, WarnsAboutLaterPivotsBelowEachVariantsThreshold) {
  const auto output = [](auto& variant, const Vector& pivots) {
    return capture([&] { variant(diagonal(pivots).data(), 2); }).out;
  };
  const std::string warning = "Error:the following column is lin. dep. in Chol dec2\n";
  // The first pivot is not tested, however small, and a later one equal to the threshold passes.
  // NaN passes as well, since it does not compare as less.
  EXPECT_EQ(output(chol, {1e-30, 1e-8}), "");
  EXPECT_EQ(output(chol, {1, 0.99e-8}), warning);
  EXPECT_EQ(output(chol, {1, NAN}), "");
  EXPECT_EQ(output(velmoguess::chol, {1, 1e-16}), "");
  EXPECT_EQ(output(velmoguess::chol, {1, 0.99e-16}), warning);
}

TEST(GramSchmidt, FactorisesAndLeavesTheLowerTriangleAlone) {
  const Dense X = random_matrix(9, 3);
  Dense Q = X;
  Dense R(3, 3, 7.0);
  gs(Q.data(), R.data(), 9, 3);
  // Checks the marker 7 and clears it in one step, so that R is truly triangular in the product
  // below.
  for (double* below : {&R(1, 0), &R(2, 0), &R(2, 1)}) EXPECT_EQ(std::exchange(*below, 0.0), 7.0);
  EXPECT_LT(distance_from_orthonormal(Q), 1e-15);
  EXPECT_LT(distance((Q * R).values, X.values), 1e-15);

  Dense without_factor = X;
  EXPECT_EQ(capture([&] { gram_schm(without_factor.data(), 9, 3); }).out, "");
  EXPECT_TRUE(same_bits(without_factor.values, Q.values));
}

TEST(GramSchmidt, OnlyGramSchmWarnsAboutAZeroColumn) {
  Dense X(5, 2, {0, 0, 0, 0, 0, 1, 2, 3, 4, 5});
  Dense R(2, 2, 7.0);
  const std::string warnings = capture([&] { gram_schm(Dense(X).data(), 5, 2); }).out;
  EXPECT_EQ(occurrences(warnings, "Error: the following column is lin. dep. 1\n"), 5);
  EXPECT_EQ(capture([&] { gs(X.data(), R.data(), 5, 2); }).out, "");
  EXPECT_EQ(R(0, 0), 0.0);
  // The first column is divided by its norm 0 and turns to NaN, which the projection then carries
  // into the second.
  EXPECT_THAT(X.values, testing::Each(testing::IsNan()));
}

TEST(Repair, MakesAnyBlockSoundAndLeavesTheBasisAlone) {
  const Problem problem(weights(30, {{0, 3}, {20, 25}}), 20, 0, 0.1);  // Fills all the room.
  for (const double fill : {0.0, 1.0, 1e-320, 1e308, double{INFINITY}, double{NAN}}) {
    SCOPED_TRACE(fill);
    // The first two columns are a sound basis. The other 18 are multiples of one vector, or zero,
    // tiny, overflowing when squared, or NaN, so the repair has to find nearly all the directions
    // itself.
    Dense Q = tabulate(30, 20,
                       [&](int r, int c) { return c < 2 ? problem.X(r, c) : fill * problem.I[r]; });
    repair_block(Q.data(), problem.I.data(), 30, 2, 20);
    expect_sound(Q, problem.I);
    EXPECT_TRUE(same_bits(first_columns(Q, 2).values, first_columns(problem.X, 2).values));
  }
}

TEST(Repair, TouchesOnlyABlockThatIsOffByMoreThanTheTolerance) {
  const Vector I = weights(40);
  // An error e off the diagonal changes an inner product by e, but on the diagonal it changes a
  // squared norm by 2e: 4e-11 gives 8e-11, still within the tolerance of 1e-10.
  for (const auto& [r, c] : {std::pair{0, 39}, {39, 39}, {17, 33}})
    for (const double error : {4e-11, 2e-10}) {
      Dense X = unit_vectors(40, 40);
      X(r, c) += error;
      const Dense before = X;
      make_sound(X.data(), I.data(), 40, 40);
      EXPECT_EQ(X.values == before.values, error < 1e-10);
      EXPECT_LT(distance_from_orthonormal(X), 1e-10);
    }
}

// Runs dtrdi_ on its own copy of the matrix, with the row count as leading dimension and the
// column count as order. The digits of job ask for the determinant (hundreds), the inverse (tens)
// and the upper rather than the lower triangle (ones).
struct Inversion {
  Inversion(Dense matrix, int job) : T(std::move(matrix)) {
    dtrdi_(T.data(), &T.m, &T.n, det.data(), &job, &info);
  }

  Dense T;
  // The -7 here and in info shows afterwards whether the routine wrote to them.
  std::array<double, 2> det{-7, -7};
  int info = -7;
};

TEST(TriangularInverse, InvertsEitherTriangleAndTouchesNothingElse) {
  for (const int job : {10, 11, 110, 111}) {
    SCOPED_TRACE(job);
    // Rows 5 and 6 lie below the 5 x 5 triangle, as the leading dimension is 7, and must stay as
    // they were.
    const auto inside = [job](int r, int c) { return r < 5 && (job % 10 != 0 ? r <= c : r >= c); };
    const auto part = [&](const Dense& A, bool triangle, int m) {
      return tabulate(m, 5, [&](int r, int c) { return inside(r, c) == triangle ? A(r, c) : 0.0; });
    };
    const Dense T = random_matrix(7, 5) - unit_vectors(7, 5) * diagonal(Vector(5, 3.0));
    const Inversion inverse(T, job);
    EXPECT_EQ(inverse.info, 0);
    EXPECT_EQ(inverse.det[0] == -7, job < 100);
    EXPECT_EQ(part(inverse.T, false, 7).values, part(T, false, 7).values);
    const Dense product = part(inverse.T, true, 5) * part(T, true, 5);
    EXPECT_LT(distance(product.values, unit_vectors(5, 5).values), 1e-15);
  }
}

TEST(TriangularInverse, RoundsInAFixedOrder) {
  const double a = 3.0;
  const double b = 0.7;
  const double c = 11.0;
  // Reciprocals come first and the products in this order; -b / (a * c) could differ in the last
  // bit.
  EXPECT_EQ(Inversion({2, 2, {a, 0, b, c}}, 11).T(0, 1), -(1 / c) * (b * (1 / a)));
  EXPECT_EQ(Inversion({2, 2, {a, b, 0, c}}, 10).T(1, 0), -(1 / a) * (b * (1 / c)));
}

TEST(TriangularInverse, StopsAtTheFirstZeroItMeets) {
  // The upper case goes forwards, so 4 is inverted before column 2 stops it. The lower case goes
  // backwards, inverts 2 and stops at column 3. info counts from 1.
  const Inversion upper(diagonal({4, 0, 0, 2}), 11);
  EXPECT_EQ(upper.info, 2);
  EXPECT_EQ(upper.T.values, diagonal({0.25, 0, 0, 2}).values);
  const Inversion lower(diagonal({4, 0, 0, 2}), 10);
  EXPECT_EQ(lower.info, 3);
  EXPECT_EQ(lower.T.values, diagonal({4, 0, 0, 0.5}).values);
}

TEST(TriangularInverse, GivesTheDeterminantAsMantissaAndExponent) {
  using testing::ElementsAre;
  // 2 * 50 = 100 is 1 times 10^2, and 0.5 * -0.5 = -0.25 is -2.5 times 10^-1.
  EXPECT_THAT(Inversion(diagonal({2, 50}), 111).det, ElementsAre(1, 2));
  EXPECT_THAT(Inversion(diagonal({0.5, -0.5}), 110).det, ElementsAre(-2.5, -1));
  EXPECT_THAT(Inversion(diagonal({200, 0, 50}), 111).det, ElementsAre(0, 2));
  // Dividing infinity by ten never brings it below ten, so the scaling must not wait for that.
  EXPECT_EQ(Inversion(diagonal({INFINITY, 2}), 100).det[0], INFINITY);
  const Inversion untouched(diagonal({2, 50}), 100);
  EXPECT_EQ(untouched.info, -7);
  EXPECT_EQ(untouched.T.values, diagonal({2, 50}).values);
}

}  // namespace
}  // namespace dmd::test
