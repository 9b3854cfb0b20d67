/*
 * Builds test problems and works out the expected results for them by slow, direct arithmetic.
 * Many matrices come from tabulate(), which goes column by column; a Problem joins weights, a
 * first row and a start block, and image() applies its weighted Toeplitz matrix. The expect
 * functions compare results with a dense eigenvalue solver, with residuals and with
 * orthonormality. plain_pass() takes the basis from plain_basis(), solves the small projected
 * problem, and orders the eigenpairs by falling value.
 */
#include "tests/support/definitions.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <numbers>
#include <numeric>
#include <random>
#include <sstream>

#include "core/dense/factorisations.hpp"
#include "core/platform/lapack.hpp"
#include "guess/start.hpp"

extern "C" void dsyev_(const char* jobz, const char* uplo, const int& n, double* a, const int& lda,
                       double* w, double* work, const int& lwork, int& info, std::size_t,
                       std::size_t);

namespace dmd::test {
namespace {

/// Modified Gram–Schmidt; returns the triangular factor.
Dense plain_qr(Dense& X) {
  Dense R(X.n, X.n);
  for (int i = 0; i < X.n; ++i) {
    for (int k = 0; k < X.m; ++k) R(i, i) += X(k, i) * X(k, i);
    R(i, i) = std::sqrt(R(i, i));
    for (int k = 0; k < X.m; ++k) X(k, i) /= R(i, i);
    // Column i is taken out of the later columns at once, so the next coefficients are measured on
    // columns already reduced. The columns have to be independent, since a zero R(i, i) would turn
    // column i into NaN.
    for (int j = i + 1; j < X.n; ++j) {
      for (int k = 0; k < X.m; ++k) R(i, j) += X(k, i) * X(k, j);
      for (int k = 0; k < X.m; ++k) X(k, j) -= R(i, j) * X(k, i);
    }
  }
  return R;
}

}  // namespace

Dense tabulate(int m, int n, const std::function<double(int, int)>& element) {
  Dense A(m, n);
  for (int c = 0; c < n; ++c)
    for (int r = 0; r < m; ++r) A(r, c) = element(r, c);
  return A;
}

Dense random_matrix(int m, int n) {
  // Default seeding gives the same numbers in each run, but the state carries over between calls,
  // so a matrix depends on the calls made before it.
  static std::mt19937_64 generator;
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  return tabulate(m, n, [&](int, int) { return uniform(generator); });
}

Dense unit_vectors(int m, int n) {
  return tabulate(m, n, [](int r, int c) { return r == c ? 1.0 : 0.0; });
}

Dense transposed(const Dense& A) {
  return tabulate(A.n, A.m, [&](int r, int c) { return A(c, r); });
}

Dense diagonal(const Vector& v) {
  const int n = static_cast<int>(v.size());
  return tabulate(n, n, [&](int r, int c) { return r == c ? v[r] : 0.0; });
}

Dense toeplitz(const Vector& row) {
  const int n = static_cast<int>(row.size());
  return tabulate(n, n, [&](int r, int c) { return row[std::abs(r - c)]; });
}

Dense first_columns(const Dense& A, int n) {
  return tabulate(A.m, n, A);
}

Dense real_parts(const Matrix* A) {
  const int m = static_cast<int>(mxGetM(A));
  return tabulate(m, static_cast<int>(mxGetN(A)),
                  [&](int r, int c) { return mxGetPr(A)[r + m * c]; });
}

Dense operator-(const Dense& A, const Dense& B) {
  return tabulate(A.m, A.n, [&](int r, int c) { return A(r, c) - B(r, c); });
}

Dense operator*(const Dense& A, const Dense& B) {
  return tabulate(A.m, B.n, [&](int r, int c) {
    double total = 0.0;
    for (int k = 0; k < A.n; ++k) total += A(r, k) * B(k, c);
    return total;
  });
}

double distance(const Vector& a, const Vector& b) {
  if (a.size() != b.size()) return INFINITY;
  double largest = 0.0;
  for (std::size_t k = 0; k < a.size(); ++k) {
    // std::max would drop a NaN here, because a comparison with it is false. Returning infinity
    // makes a finite upper bound fail instead.
    if (std::isnan(a[k] - b[k])) return INFINITY;
    largest = std::max(largest, std::abs(a[k] - b[k]));
  }
  return largest;
}

double distance_from_orthonormal(const Dense& X) {
  return distance((transposed(X) * X).values, unit_vectors(X.n, X.n).values);
}

Vector rounded_to_single(Vector values) {
  for (double& value : values) value = static_cast<float>(value);
  return values;
}

testing::AssertionResult same_bits(const Vector& a, const Vector& b) {
  if (a.size() != b.size())
    return testing::AssertionFailure() << a.size() << " against " << b.size() << " elements";
  // Comparing bits tells 0.0 from -0.0 and lets a NaN equal itself, which == does not.
  for (std::size_t k = 0; k < a.size(); ++k)
    if (std::bit_cast<std::uint64_t>(a[k]) != std::bit_cast<std::uint64_t>(b[k]))
      return testing::AssertionFailure() << "element " << k << ": " << a[k] << " against " << b[k];
  return testing::AssertionSuccess();
}

std::complex<double> dft(const Dense& Z, int c, int m) {
  std::complex<double> total;
  for (int t = 0; t < Z.m; ++t)
    total += Z(t, c) * std::polar(1.0, -2.0 * std::numbers::pi * (t * m % Z.m) / Z.m);
  return total;
}

std::string printed(const Dense& A) {
  std::ostringstream lines;
  lines << std::fixed << std::setprecision(6);
  for (int r = 0; r < A.m; ++r) {
    for (int c = 0; c < A.n; ++c) lines << std::setw(10) << A(r, c);
    lines << '\n';
  }
  return lines.str();
}

Vector weights(int N, const Gaps& gaps) {
  Vector I(N, 1.0);
  for (const auto& [first, last] : gaps) std::fill(I.begin() + first, I.begin() + last + 1, 0.0);
  return I;
}

Problem::Problem(Vector weights, int p, int s, double w)
    : I(std::move(weights)), N(static_cast<int>(I.size())), p(p), s(s), w(w), M1(N), X(N, p) {
  prolate_row(M1.data(), N, w);
  start_block(X.data(), I.data(), N, p, chol);
}

Problem Problem::example(int s) {
  return {weights(256, {{60, 79}, {170, 199}}), 4, s, 1.0 / 64};
}

Problem Problem::with_minimum_bias_row() const {
  Problem problem = *this;
  minimum_bias_row(problem.M1.data(), N);
  return problem;
}

Dense Problem::image(const Dense& Z) const {
  const auto weighted = [this](const Dense& B) {
    return tabulate(B.m, B.n, [&](int r, int c) { return I[r] * B(r, c); });
  };
  return weighted(toeplitz(M1) * weighted(Z));
}

void expect_alike(const Eigenpairs& a, const Eigenpairs& b) {
  EXPECT_LT(distance(a.theta, b.theta), 1e-11);
  // An eigenvector is fixed only up to its sign. A negative diagonal element of the overlap shows
  // that column c points the other way in b, so it is flipped before the comparison.
  const Dense overlap = transposed(a.V) * b.V;
  const Dense signed_b = tabulate(
      b.V.m, b.V.n, [&](int r, int c) { return overlap(c, c) < 0 ? -b.V(r, c) : b.V(r, c); });
  EXPECT_LT(distance(a.V.values, signed_b.values), 1e-8);
}

Vector true_values(const Problem& problem) {
  const int N = problem.N;
  Dense A = tabulate(N, N, [&](int r, int c) {
    return problem.I[r] * problem.M1[std::abs(r - c)] * problem.I[c];
  });
  Vector values(N);
  Dense work(N, 3);
  int info = 0;
  dsyev_("N", "U", N, A.data(), N, values.data(), work.data(), 3 * N, info, 1, 1);
  EXPECT_EQ(info, 0);
  // dsyev_ gives the values in ascending order, so the p largest are read from the back: 0.1, 0.5,
  // 0.9 with p = 2 returns 0.9, 0.5.
  return {values.rbegin(), values.rbegin() + problem.p};
}

void expect_sound(const Dense& X, const Vector& I) {
  EXPECT_LT(distance_from_orthonormal(X), 1e-9);
  const Dense masked =
      tabulate(X.m, X.n, [&](int r, int c) { return I[r] == 0.0 ? 0.0 : X(r, c); });
  // Rows of zero weight must be exactly zero, with no tolerance. A NaN in X fails here as well,
  // since distance() then gives infinity.
  EXPECT_EQ(distance(X.values, masked.values), 0.0);
}

void expect_solves(const Problem& problem, const Eigenpairs& pairs, double residual_bound) {
  EXPECT_LT(distance(pairs.theta, true_values(problem)), 1e-12);
  const Dense R = problem.image(pairs.V) - pairs.V * diagonal(pairs.theta);
  const Dense squares = transposed(R) * R;
  for (int j = 0; j < R.n; ++j) EXPECT_LT(std::sqrt(squares(j, j)), residual_bound);
  expect_sound(pairs.V, problem.I);
}

Dense plain_basis(const Problem& problem, const SmallMatrix& small) {
  Dense Q = problem.X;
  Dense current = problem.X;
  Dense previous(problem.N, problem.p);
  Dense B(problem.p, problem.p);
  for (int k = 0; k < problem.s; ++k) {
    Dense R = problem.image(current) - current * small(current);
    // B links the current block to the previous one, so the first step, which has no previous
    // block, skips this term.
    if (k > 0) R = R - previous * transposed(B);
    R = R - Q * (transposed(Q) * R);
    B = plain_qr(R);
    // Projecting a second time removes what rounding left along Q. The new block is worked out
    // before std::exchange hands the old one to previous, and Q has not yet grown to hold it.
    previous = std::exchange(current, R - Q * (transposed(Q) * R));
    Q.values.insert(Q.values.end(), current.values.begin(), current.values.end());
    Q.n += problem.p;
  }
  return Q;
}

Eigenpairs plain_pass(const Problem& problem, const SmallMatrix& small) {
  const int d = problem.d();
  const Dense Q = plain_basis(problem, small);
  Dense T = small(Q);
  Dense U(d, d);
  Vector wr(d);
  Vector wi(d);
  Dense work(d, 3);
  std::vector<int> order(d);
  EXPECT_TRUE(
      real_schur(T.data(), d, wr.data(), U.data(), {wi.data(), work.data(), 3 * d, order.data()}));

  // order was lent to real_schur() as an integer work array, so it is filled afresh here. For wr =
  // {0.2, 0.9, 0.5} the sort gives {1, 2, 0}, which then picks both the values and the columns of
  // U.
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return wr[a] > wr[b]; });
  return {tabulate(1, problem.p, [&](int, int c) { return wr[order[c]]; }).values,
          Q * tabulate(d, problem.p, [&](int r, int c) { return U(r, order[c]); })};
}

Streams capture(const std::function<void()>& action) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  action();
  return {testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

int occurrences(const std::string& text, const std::string& piece) {
  int count = 0;
  // Stepping on by one character counts overlaps too, so "aa" is found twice in "aaa".
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

}  // namespace dmd::test
