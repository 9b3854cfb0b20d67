/*
 * Factors dense column-major matrices in place, either a symmetric one into RᵀR or a general one
 * into orthonormal columns. Both kinds work from left to right, and a step relies on the finished
 * results of those before it. The two orthogonalisers share remove_component(), which updates the
 * later columns as soon as a unit vector is ready.
 */
#include "core/dense/factorisations.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/dense/kernels.hpp"

namespace dmd {
namespace {

constexpr double dependence_threshold = 1e-8;

/// Takes from x its component along the unit vector q, and returns that component.
double remove_component(double* x, const double* q, int m) {
  const double component = dot(q, x, m, 1, 1);
  subtract_multiple(x, component, q, m);
  return component;
}

}  // namespace

void cholesky(double* A, int n, double threshold) {
  for (int i = 0; i < n; ++i) {
    double* ri = column(A, n, i);
    // The first i elements of column i are finished elements of R by now. For A = [4 2; 2 5] the
    // pivots are 4 and 5 - 1·1 = 4, which gives R = [2 1; 0 2].
    const double pivot = ri[i] - dot(ri, ri, i, 1, 1);
    if (i > 0 && pivot < threshold)
      std::printf("Error:the following column is lin. dep. in Chol dec%d\n", i + 1);
    ri[i] = std::sqrt(pivot);
    for (int c = i + 1; c < n; ++c) {
      double* rc = column(A, n, c);
      rc[i] = (rc[i] - dot(ri, rc, i, 1, 1)) / ri[i];
    }
    // These lie below the diagonal, where no step reads.
    std::fill(ri + i + 1, ri + n, 0.0);
  }
}

void chol(double* A, int n) {
  cholesky(A, n, dependence_threshold);
}

void gs(double* X, double* R, int m, int n) {
  for (int i = 0; i < n; ++i) {
    double* q = column(X, m, i);
    const double length = norm(q, m);
    column(R, n, i)[i] = length;
    divide(q, length, m);
    // The component is measured on the column as already reduced by the earlier vectors, not on
    // the original one, which keeps rounding errors smaller.
    for (int j = i + 1; j < n; ++j) column(R, n, j)[i] = remove_component(column(X, m, j), q, m);
  }
}

void gram_schm(double* X, int m, int n) {
  for (int i = 0; i < n; ++i) {
    double* q = column(X, m, i);
    const double squared_norm = dot(q, q, m, 1, 1);
    if (squared_norm < dependence_threshold)
      for (int row = 0; row < m; ++row)
        std::printf("Error: the following column is lin. dep. %d\n", i + 1);
    divide(q, std::sqrt(squared_norm), m);
    for (int j = i + 1; j < n; ++j) remove_component(column(X, m, j), q, m);
  }
}

}  // namespace dmd
