#pragma once

// The LAPACK and BLAS routines in use, without Fortran's calling conventions.

namespace dmd {

/// x = a·x for n elements (DSCAL).
void blas_scale(int n, double a, double* x);

/// y = y + a·x for n elements (DAXPY).
void blas_add_multiple(int n, double a, const double* x, double* y);

/// The selection function handed to DGEES, which never calls it as nothing is ordered. Returns 1.
int select(const double& wr, const double& wi);

/// What DGEES needs besides its results, for order n. The results' bits depend on lwork.
struct SchurWorkspace {
  double* wi;    ///< n: receives the imaginary parts of the eigenvalues
  double* work;  ///< lwork
  int lwork;     ///< 3·n
  int* bwork;    ///< n
};

/// Replaces the n x n matrix T by its real Schur form UᵀTU (DGEES). Column j of U belongs to wr[j],
/// the real part of an eigenvalue. False if T is not finite or the iteration fails.
[[nodiscard]] bool real_schur(double* T, int n, double* wr, double* U, const SchurWorkspace& work);

/// Replaces the m x n matrix A by A·R⁻¹, with R the upper Cholesky factor of AᵀA. False if there is
/// no such factor.
[[nodiscard]] bool cholesky_qr(double* A, int m, int n);

}  // namespace dmd
