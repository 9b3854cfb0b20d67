#include "core/dense/products.hpp"

#include <cstdlib>

#include "core/dense/kernels.hpp"

namespace dmd {

void mult(double* Z, const double* A, const double* B, int m, int k, int n) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) column(Z, m, i)[j] = dot(A + j, column(B, k, i), k, m, 1);
}

void transmult(double* Z, const double* A, const double* B, int k, int m, int n) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) column(Z, m, i)[j] = dot(column(A, k, j), column(B, k, i), k, 1, 1);
}

void transmultback(double* Z, const double* A, const double* B, int m, int k, int n) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) column(Z, m, i)[j] = dot(A + j, B + i, k, m, n);
}

void cycmult(double* Z, const double* c, const double* B, int N, int n, double* t) {
  for (int j = 0; j < N; ++j) {
    for (int l = 0; l < N; ++l) t[l] = c[std::abs(j - l)];
    for (int i = 0; i < n; ++i) column(Z, N, i)[j] = dot(t, column(B, N, i), N, 1, 1);
  }
}

}  // namespace dmd
