#pragma once

namespace dmd {

/// Replaces the n x n matrix A by the upper triangular R with RᵀR = A, reading only its upper
/// triangle. Warns on standard output about each pivot after the first that is below `threshold`,
/// and goes on.
void cholesky(double* A, int n, double threshold);

/// cholesky() with the threshold 1e-8.
void chol(double* A, int n);

/// Modified Gram–Schmidt: replaces X (m x n) by Q with X = Q·R. Writes only the upper triangle of
/// R (n x n). Tests nothing, so a column with nothing left becomes NaN, as do all after it.
void gs(double* X, double* R, int m, int n);

/// gs() without the factor. A column whose squared norm falls below 1e-8 gets a warning on
/// standard output, once for each row.
void gram_schm(double* X, int m, int n);

}  // namespace dmd
