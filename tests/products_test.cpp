// This program makes its own choice of instruction set, to try each that the processor has.

#include <array>
#include <cmath>

#include "core/dense/instruction_set.hpp"
#include "core/dense/tile.hpp"
#include "core/functions.hpp"
#include "tests/support/definitions.hpp"

namespace dmd::test {
namespace {

class Products : public testing::TestWithParam<InstructionSet> {
  void SetUp() override {
    // The comparison relies on the enumerators rising from the narrowest set to the widest.
    if (GetParam() > widest_instruction_set()) GTEST_SKIP() << "not on this processor";
  }
};

// The exact sum is -1 + (1 + e)(1 - e) = -e², with e² = 2^-60. Rounded on its own, the product is
// exactly 1 and the sum 0.
TEST_P(Products, RoundEachProductBeforeAddingIt) {
  const double e = std::ldexp(1.0, -30);
  const Dense A = tabulate(64, 2, [e](int, int c) { return c == 0 ? -1.0 : 1.0 + e; });
  const Vector b{1.0, 1.0 - e};  // A fused multiply-add would leave -e².
  Vector z(64, NAN);
  mult(z.data(), A.data(), b.data(), 64, 2, 1);
  EXPECT_TRUE(same_bits(z, Vector(64, 0.0)));
}

// The three routines get the same factors, one of them transposed where the routine expects it so,
// and must agree to the last bit.
void expect_products_as_defined(int m, int k, int n) {
  SCOPED_TRACE(text(m, " x ", k, " x ", n));
  const Dense A = random_matrix(m, k);
  const Dense B = random_matrix(k, n);
  std::array<Dense, 3> Z{Dense(m, n, NAN), Dense(m, n, NAN), Dense(m, n, NAN)};
  mult(Z[0].data(), A.data(), B.data(), m, k, n);
  transmult(Z[1].data(), transposed(A).data(), B.data(), k, m, n);
  transmultback(Z[2].data(), A.data(), transposed(B).data(), m, k, n);
  for (const Dense& product : Z) EXPECT_TRUE(same_bits(product.values, (A * B).values));
}

void expect_cycmult_as_defined(int N, int n) {
  const Vector c = random_matrix(N, 1).values;
  const Dense B = random_matrix(N, n);
  Dense Z(N, n, NAN);
  Vector t(N, NAN);
  cycmult(Z.data(), c.data(), B.data(), N, n, t.data());
  EXPECT_TRUE(same_bits(Z.values, (toeplitz(c) * B).values)) << N << " x " << n;
}

TEST_P(Products, HaveTheBitsOfThePlainLoopAroundEveryTilesEdges) {
  for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 17}) {
    const int rows = choose_tile(1000, n, true).rows;
    // The row counts lie on both sides of a tile's edge: for a tile of 8 rows they include 7, 8,
    // 9, 16 and 23.
    for (const int m : {1, 2, 3, 4, 5, rows - 1, rows, rows + 1, 2 * rows, 3 * rows - 1}) {
      for (const int k : {1, 19}) expect_products_as_defined(m, k, n);
      expect_cycmult_as_defined(m, n);
    }
  }
}

// Each product is -1 · 0 = -0. Added to +0 it gives +0, but a loop that began with the first
// product would leave -0, which an ordinary comparison cannot tell apart.
TEST_P(Products, StartFromPositiveZero) {
  Vector z(64, NAN);
  mult(z.data(), Vector(64, -1.0).data(), Vector{0.0}.data(), 64, 1, 1);
  EXPECT_TRUE(same_bits(z, Vector(64, 0.0)));
}

// With no rows or columns in the result, the 7s must stay. With an inner size of 0 each element is
// an empty sum, so zeros must be written.
TEST_P(Products, EmptySizesGiveZerosOrTouchNothing) {
  const Dense A = random_matrix(40, 2);
  Dense Z(40, 2, 7.0);
  mult(Z.data(), A.data(), A.data(), 0, 2, 2);
  mult(Z.data(), A.data(), A.data(), 40, 2, -1);
  cycmult(Z.data(), A.data(), A.data(), -1, 2, nullptr);
  EXPECT_EQ(Z.values, Vector(80, 7.0));
  mult(Z.data(), A.data(), A.data(), 40, 0, 2);
  EXPECT_TRUE(same_bits(Z.values, Vector(80, 0.0)));
}

std::string name_of(const testing::TestParamInfo<InstructionSet>& each) {
  // The names follow the order of the values below; at() throws if a value has no name.
  return std::array{"portable", "avx2", "avx512"}.at(each.index);
}

INSTANTIATE_TEST_SUITE_P(, Products,
                         testing::Values(InstructionSet::portable, InstructionSet::avx2,
                                         InstructionSet::avx512),
                         name_of);

}  // namespace
}  // namespace dmd::test

// The library's products ask this function which code to run. It works only while a parameterized
// test is running, because GetParam has no value otherwise.
dmd::InstructionSet dmd::instruction_set_in_use() {
  return test::Products::GetParam();
}
