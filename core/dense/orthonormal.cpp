#include "core/dense/orthonormal.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/dense/kernels.hpp"
#include "core/dense/products.hpp"

namespace dmd {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

/// Inner products are formed for this many columns at a time, so that they fit on the stack.
constexpr int panel = 16;

/// Even a column that is all rounding error is sound after four or five rounds.
constexpr int round_limit = 8;

/// The larger of `largest` and |x|, with a NaN counting as infinite.
double larger_magnitude(double largest, double x) {
  if (std::isnan(x)) return infinity;
  return std::max(largest, std::abs(x));
}

/// Scales x to length 1. False if it is zero or not finite.
bool normalise(double* x, int N) {
  double length = norm(x, N);
  if (!(length > 1e-100 && length < 1e100)) {  // The squares may have left the range of a double.
    double largest = 0.0;
    for (int r = 0; r < N; ++r) largest = larger_magnitude(largest, x[r]);
    if (largest == 0.0 || largest == infinity) return false;
    divide(x, largest, N);
    length = norm(x, N);
  }
  divide(x, length, N);
  return true;
}

/// Takes from x its components along the n columns of Q, and returns the largest of them.
double remove_components(double* x, const double* Q, int N, int n) {
  double largest = 0.0;
  for (int first = 0; first < n; first += panel) {
    const int count = std::min(panel, n - first);
    std::array<double, panel> components{};
    transmult(components.data(), column(Q, N, first), x, N, count, 1);
    for (int j = 0; j < count; ++j) {
      subtract_multiple(x, components[j], column(Q, N, first + j), N);
      largest = larger_magnitude(largest, components[j]);
    }
  }
  return largest;
}

/// Projects and normalises x until it is orthogonal to the n columns of Q. False if nothing of it
/// is left.
bool orthonormalise(double* x, const double* Q, int N, int n) {
  if (!normalise(x, N)) return false;
  for (int round = 0; round < round_limit; ++round) {
    const double removed = remove_components(x, Q, N, n);
    if (!normalise(x, N)) return false;
    if (removed <= soundness_tolerance) return true;
  }
  return false;
}

/// Makes x the unit vector of the weighted row that the n columns of Q cover least. While there
/// are more such rows than columns, part of that vector is certain to lie outside Q.
void set_to_least_covered_row(double* x, const double* Q, const double* I, int N, int n) {
  std::fill_n(x, N, 0.0);
  for (int j = 0; j < n; ++j)
    for (int r = 0; r < N; ++r) x[r] += column(Q, N, j)[r] * column(Q, N, j)[r];

  int least = -1;
  for (int r = 0; r < N; ++r)
    if (I[r] != 0.0 && (least < 0 || x[r] < x[least])) least = r;

  std::fill_n(x, N, 0.0);
  if (least >= 0) x[least] = 1.0;
}

}  // namespace

double orthonormality_error(const double* Q, int N, int first, int n) {
  double error = 0.0;
  std::array<double, std::size_t{panel} * panel> products{};
  for (int j0 = first; j0 < n; j0 += panel) {
    const int columns = std::min(panel, n - j0);
    for (int i0 = 0; i0 < j0 + columns; i0 += panel) {
      const int rows = std::min(panel, j0 + columns - i0);
      transmult(products.data(), column(Q, N, i0), column(Q, N, j0), N, rows, columns);
      for (int j = 0; j < columns; ++j)
        for (int i = 0; i < rows; ++i)
          error = larger_magnitude(error, products[i + rows * j] - (i0 + i == j0 + j ? 1.0 : 0.0));
    }
  }
  return error;
}

void repair_block(double* Q, const double* I, int N, int first, int n) {
  for (int j = first; j < n; ++j) {
    double* x = column(Q, N, j);
    if (orthonormalise(x, Q, N, j)) continue;
    set_to_least_covered_row(x, Q, I, N, j);
    if (!orthonormalise(x, Q, N, j)) std::fill_n(x, N, 0.0);
  }
}

void make_sound(double* X, const double* I, int N, int p) {
  if (orthonormality_error(X, N, 0, p) > soundness_tolerance) repair_block(X, I, N, 0, p);
}

void project_out(double* Z, int p, const double* Q, int N, int n, double* H, double* U) {
  transmult(H, Q, Z, N, n, p);
  mult(U, Q, H, N, n, p);
  subtract(Z, U, N * p);
}

}  // namespace dmd
