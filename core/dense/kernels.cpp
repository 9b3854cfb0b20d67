/*
 * Plain loops for sums, inner products, scaling and transposition, on which the dense routines
 * build. They run in increasing index order and allocate nothing; norm() goes through dot() and so
 * inherits its rounding.
 */
#include "core/dense/kernels.hpp"

#include <algorithm>
#include <cmath>

namespace dmd {

double sum(const double* x, int n) {
  double total = x[0];
  for (int k = 1; k < n; ++k) total += x[k];
  return total;
}

double dot(const double* x, const double* y, int n, int incx, int incy) {
  double total = 0.0;
  // With k as ptrdiff_t the offsets are not formed in int, which a long stride could overflow.
  for (std::ptrdiff_t k = 0; k < n; ++k) total += x[k * incx] * y[k * incy];
  return total;
}

double norm(const double* x, int n) {
  return std::sqrt(dot(x, x, n, 1, 1));
}

bool all_finite(const double* x, int n) {
  return std::all_of(x, x + n, [](double value) { return std::isfinite(value); });
}

void transp(double* B, const double* A, int m, int n) {
  // B has n rows, so its column j is row j of A.
  for (int j = 0; j < m; ++j)
    for (int l = 0; l < n; ++l) column(B, n, j)[l] = column(A, m, l)[j];
}

void dmult(double* Z, const double* v, const double* B, int m, int n) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) column(Z, m, i)[j] = v[j] * column(B, m, i)[j];
}

void dmultback(double* Z, const double* B, const double* v, int m, int n) {
  // v has n elements here, one for each column, where dmult() takes m, one for each row.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) column(Z, m, i)[j] = v[i] * column(B, m, i)[j];
}

void divide(double* x, double a, int n) {
  // Multiplying by 1 / a instead would round twice and could change the last bit.
  for (int k = 0; k < n; ++k) x[k] /= a;
}

void subtract(double* x, const double* y, int n) {
  for (int k = 0; k < n; ++k) x[k] -= y[k];
}

void subtract_multiple(double* x, double a, const double* y, int n) {
  for (int k = 0; k < n; ++k) x[k] -= a * y[k];
}

}  // namespace dmd
