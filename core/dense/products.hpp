#pragma once

// Each element of a product has the bits that dot() gives for its row and column. A product runs
// on the calling thread and allocates nothing; an empty inner dimension gives zeros.

namespace dmd {

/// Z (m x n) = A·B, with A m x k and B k x n.
void mult(double* Z, const double* A, const double* B, int m, int k, int n);

/// Z (m x n) = Aᵀ·B, with A k x m and B k x n.
void transmult(double* Z, const double* A, const double* B, int k, int m, int n);

/// Z (m x n) = A·Bᵀ, with A m x k and B n x k.
void transmultback(double* Z, const double* A, const double* B, int m, int k, int n);

/// Z (N x n) = M·B by the direct sum, with M(j,l) = c[|j-l|]. t is scratch for N elements.
void cycmult(double* Z, const double* c, const double* B, int N, int n, double* t);

}  // namespace dmd
