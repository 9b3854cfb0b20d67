/*
 * Turns unusable arguments into BadInput and non-finite results into Failure, with messages that
 * quote the offending numbers. The count checks bound array sizes, and the fit checks compare the
 * columns asked for with the rows of non-zero weight. Only accept_start_block may change its
 * input, and weight_warning returns its text without stopping anything.
 */
#include "core/solver/checks.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "core/dense/kernels.hpp"
#include "core/dense/orthonormal.hpp"

namespace dmd {
namespace {

/// Wide enough for a block that was rounded to single precision.
constexpr double repairable_error = 1e-4;

/// In doubles, which cannot overflow here and are exact near the limit.
bool counts_fit(double N, double columns) {
  // Taking the larger of N and columns covers both the N x columns and the columns x columns
  // array. For 50000 of each, 2.5e9 exceeds INT_MAX and is refused.
  return std::max(N, columns) * columns <= INT_MAX;
}

int weighted_rows(const double* I, int N) {
  // Negative zero also equals 0.0 and is left out, while a negative weight counts as a row.
  return N - static_cast<int>(std::count(I, I + N, 0.0));
}

}  // namespace

void check_at_least(std::string_view name, int value, int least) {
  if (value < least)
    throw BadInput(text("the value of ", name, " is ", value),
                   text(name, " must be at least ", least));
}

void check_block_counts(int N, int p) {
  if (!counts_fit(N, p))
    throw BadInput(text("the block of ", N, " rows and p = ", p, " columns is too large"),
                   text("no array may have more than ", INT_MAX, " elements"));
}

void check_basis_counts(int N, int p, int s) {
  // s is widened before 1 is added, since s = INT_MAX would overflow an int.
  const std::int64_t d = (std::int64_t{s} + 1) * p;
  // The transform's table takes 2N elements, however narrow the basis.
  if (!counts_fit(N, std::max(static_cast<double>(d), 2.0)))
    throw BadInput(text("the basis of N = ", N, " rows and (s+1)*p = ", d, " columns is too large"),
                   text("no array may have more than ", INT_MAX, " elements"));
}

void check_finite(std::string_view name, const double* values, int count) {
  for (int k = 0; k < count; ++k)
    if (!std::isfinite(values[k]))
      throw BadInput(text("the value at position ", k + 1, " of ", name, " is ", values[k]),
                     "every value must be a finite number");
}

void check_bandwidth_finite(double w) {
  if (!std::isfinite(w)) throw BadInput(text("the bandwidth is ", w), "w must be a finite number");
}

void check_bin_count(double w, int N) {
  // Truncates as bin_count does, so w·N = 100.5 with N = 100 still passes. A NaN compares false
  // and passes too, which leaves it to check_bandwidth_finite.
  if (std::trunc(w * N) > N)
    throw BadInput(text("the bandwidth ", w, " asks for more than the N = ", N, " frequency bins"),
                   "w is in cycles per sample, usually well below 0.5");
}

void check_block_fits(std::string_view name, const double* I, int N, int p) {
  const int n = weighted_rows(I, N);
  if (p > n)
    throw BadInput(
        text("the ", n, " non-zero weights of ", name, " leave no room for p = ", p, " vectors"),
        text("p must be at most ", n));
}

void check_basis_fits(std::string_view name, const double* I, int N, int p, int s) {
  const int n = weighted_rows(I, N);
  // The division needs p ≥ 1. For n = 10 and p = 3 it gives 2, as (2+1)·3 = 9 vectors fit but 12
  // do not; for n < p it gives -1, so even s = 0 is refused.
  const int largest_s = n / p - 1;
  if (s > largest_s)
    throw BadInput(text("the ", n, " non-zero weights of ", name,
                        " leave no room for (s+1)*p = ", (std::int64_t{s} + 1) * p, " vectors"),
                   largest_s >= 0 ? text("the largest s that fits is ", largest_s)
                                  : text("no s fits unless p is at most ", n));
}

void accept_start_block(std::string_view name, double* X, const double* I, int N, int p) {
  const double error = orthonormality_error(X, N, 0, p);
  if (error > repairable_error)
    throw BadInput(text("the inner products of the columns of ", name, " are off by ", error),
                   text("the start block must be orthonormal to 1e-4 and made for N = ", N));
  // Between the two tolerances the block is repaired in place; at or below the smaller one it is
  // left bit for bit.
  if (error > soundness_tolerance) repair_block(X, I, N, 0, p);
}

std::optional<std::string> weight_warning(std::string_view name, const double* I, int N) {
  if (std::all_of(I, I + N, [](double weight) { return weight == 0.0 || weight == 1.0; }))
    return std::nullopt;
  return text(name, " holds weights other than 0 and 1, which this solver leaves out of its ",
              "projected matrices, so its values are not those of D*M*D");
}

void check_result(std::string_view name, const double* values, int count) {
  if (!all_finite(values, count))
    throw Failure(text("the result is not finite in ", name, "; the input is too large in scale"));
}

void check_eigenpairs(const double* theta, const double* V, int N, int p) {
  check_result("the eigenvalues", theta, p);
  // N * p is an int product, so the sizes must already satisfy the limit of check_block_counts.
  check_result("the eigenvectors", V, N * p);
}

}  // namespace dmd
