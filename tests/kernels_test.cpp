/*
 * Pins the small kernels down to their rounding, their printed layout and their treatment of ties.
 * Sums use values whose result depends on the order of addition, and the sort tests compare the
 * index array as well as the values. Matrices are stored by columns throughout, though printing
 * goes by rows.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "core/functions.hpp"
#include "tests/support/definitions.hpp"

namespace dmd::test {
namespace {

TEST(Sums, AddInIncreasingOrder) {
  const Vector x{1e16, 1.0, -1e16, 1.0};  // The first 1 is lost, the second is not.
  const Vector ones(8, 1.0);
  EXPECT_EQ(sum(x.data(), 4), 1.0);
  EXPECT_EQ(dot(x.data(), ones.data(), 4, 1, 2), 1.0);
  // The strides give x[1] * x[0] + x[3] * x[1] = 1e16 + 1, which rounds to 1e16.
  EXPECT_EQ(dot(x.data() + 1, x.data(), 2, 2, 1), 1e16);
  EXPECT_EQ(dot(x.data(), x.data(), -1, 1, 1), 0.0);
  // sum starts from the first element whatever the count, so x must hold at least one; dot gives 0
  // for a count below 1.
  EXPECT_EQ(sum(x.data(), 0), 1e16);
}

TEST(Sums, OnlyDotStartsFromPositiveZero) {
  const double minus_zero = -0.0;
  const double one = 1.0;
  // Starting from +0.0 would lose the sign, as 0.0 + -0.0 is +0.0.
  EXPECT_TRUE(std::signbit(sum(&minus_zero, 1)));
  EXPECT_FALSE(std::signbit(dot(&minus_zero, &one, 1, 1, 1)));
}

TEST(Kernels, ScaleAndTranspose) {
  const Dense B = random_matrix(5, 3);
  const Vector v{2.5, -1.0, 0.3, 4.0, 7.0};
  Dense Z(5, 3);
  dmult(Z.data(), v.data(), B.data(), 5, 3);
  EXPECT_EQ(Z.values, (diagonal(v) * B).values);
  // Scales columns, so it uses the first three entries of v, whereas dmult scales rows and uses
  // all five.
  dmultback(Z.data(), B.data(), v.data(), 5, 3);
  EXPECT_EQ(Z.values, (B * diagonal({2.5, -1.0, 0.3})).values);
  transp(Z.data(), B.data(), 5, 3);
  EXPECT_EQ(Z.values, transposed(B).values);
}

TEST(Printing, GoesRowByRowInFieldsOfTen) {
  const std::array<double, 4> A{0.5, -10.0, 100.0, 0.25};
  const std::array<float, 4> single{0.5, -10.0, 100.0, 0.25};
  // 100.000000 fills its field of ten, so no blank separates it from the number before.
  const std::string expected = "  0.500000100.000000\n-10.000000  0.250000\n";
  EXPECT_EQ(capture([&] { printmat(A.data(), 2, 2); }).out, expected);
  EXPECT_EQ(capture([&] { printmatf(single.data(), 2, 2); }).out, expected);
  // Without columns, each of the two rows still ends its line.
  EXPECT_EQ(capture([&] { printmat(A.data(), 2, 0); }).out, "\n\n");
}

TEST(Allocation, GivesRoomOrEndsTheProgram) {
  for (const int n : {0, 3, 300'000}) std::fill_n(Owned<double>(dmalloc(n)).get(), n, 0.0);
  std::fill_n(Owned<float>(dmallocf(3)).get(), 3, 0.0F);
  std::fill_n(Owned<int>(dmallocl(3)).get(), 3, 0);
  // A death test sees only standard error.
  EXPECT_EXIT((dup2(STDERR_FILENO, STDOUT_FILENO), dmallocf(-1)), testing::ExitedWithCode(1),
              "^Couldn't allocate required memory\n$");
}

// The order is non-increasing but not stable: {2, 2} keeps 0, 1, while {1, 2, 2} gives 2, 1, 0.
TEST(Sort, PlacesEqualValuesWhereTheBisectionMeetsThem) {
  const std::vector<std::pair<Vector, std::vector<int>>> cases{
      {{}, {}},
      {{2, 2}, {0, 1}},
      {{1, 2, 2}, {2, 1, 0}},
      {{5, 3, 1, 3}, {0, 1, 3, 2}},
      {{9, 5, 5, 5, 1, 5}, {0, 1, 2, 5, 3, 4}},
      {{7, 6, 5, 4, 3, 2, 1, 8}, {7, 0, 1, 2, 3, 4, 5, 6}},
      {{9, 1, 4, 8, 2, 6}, {0, 3, 5, 2, 4, 1}}};
  for (const auto& [input, expected] : cases) {
    Vector a = input;
    std::vector<int> idx(a.size());
    std::iota(idx.begin(), idx.end(), 0);
    mysort(a.data(), idx.data(), static_cast<int>(a.size()));
    // Stops here on a mismatch, because the loop below uses idx as subscripts.
    ASSERT_EQ(idx, expected);
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_EQ(a[k], input[idx[k]]);
  }
}

// NaN has no place in the order, so the test asks just for a permutation in which values and
// indices moved together.
TEST(Sort, EndsOnValuesThatAreNotNumbers) {
  const Vector input{9, NAN, NAN, 1, 5, NAN, 0, 7};
  Vector a = input;
  std::vector<int> idx{0, 1, 2, 3, 4, 5, 6, 7};
  mysort(a.data(), idx.data(), 8);
  EXPECT_THAT(idx, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
  // Compares bits, since NaN is not equal to itself.
  EXPECT_TRUE(same_bits(a, tabulate(8, 1, [&](int r, int) { return input[idx[r]]; }).values));
}

}  // namespace
}  // namespace dmd::test
