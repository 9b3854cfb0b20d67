#pragma once

// Matrices are column-major without gaps. A routine writes its first argument, which must not
// overlap the others; a size of zero or less makes the loop over it empty.

#include <cfloat>
#include <cstddef>

static_assert(FLT_EVAL_METHOD == 0, "results are fixed to the last bit: no wider intermediates");

namespace dmd {

/// Column j of a matrix with m rows.
template <typename T>
constexpr T* column(T* A, int m, int j) {
  return A + std::ptrdiff_t{m} * j;
}

/// x[0] + x[1] + … + x[n-1], added in that order. Reads x[0] whatever n is.
double sum(const double* x, int n);

/// Σ x[k·incx]·y[k·incy]: from 0.0 in increasing k, each product rounded before it is added.
/// Every inner product of the library has this order, and it fixes the bits of every result.
double dot(const double* x, const double* y, int n, int incx, int incy);

/// The Euclidean norm of x, as the square root of its inner product.
double norm(const double* x, int n);

/// Whether none of the n elements is an infinity or a NaN.
bool all_finite(const double* x, int n);

/// B (n x m) = Aᵀ.
void transp(double* B, const double* A, int m, int n);

/// Z (m x n) = diag(v)·B.
void dmult(double* Z, const double* v, const double* B, int m, int n);

/// Z (m x n) = B·diag(v).
void dmultback(double* Z, const double* B, const double* v, int m, int n);

/// x = x / a, for n elements.
void divide(double* x, double a, int n);

/// x = x - y, for n elements.
void subtract(double* x, const double* y, int n);

/// x = x - a·y, for n elements.
void subtract_multiple(double* x, double a, const double* y, int n);

}  // namespace dmd
