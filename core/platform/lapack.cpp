/*
 * Hides Fortran's by-address arguments and trailing string lengths behind plain C++ calls. The
 * BLAS helpers forward with unit strides, while real_schur and cholesky_qr work in place and let
 * LAPACK factor a square matrix only after its entries have proved finite.
 */
#include "core/platform/lapack.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// Fortran takes every argument by address, and the length of each string after the last of them.
extern "C" {
void dscal_(const int& n, const double& a, double* x, const int& incx);
void daxpy_(const int& n, const double& a, const double* x, const int& incx, double* y,
            const int& incy);
void dsyrk_(const char* uplo, const char* trans, const int& n, const int& k, const double& alpha,
            const double* a, const int& lda, const double& beta, double* c, const int& ldc,
            std::size_t uplo_length, std::size_t trans_length);
void dtrsm_(const char* side, const char* uplo, const char* trans, const char* diag, const int& m,
            const int& n, const double& alpha, const double* a, const int& lda, double* b,
            const int& ldb, std::size_t side_length, std::size_t uplo_length,
            std::size_t trans_length, std::size_t diag_length);
void dpotrf_(const char* uplo, const int& n, double* a, const int& lda, int& info,
             std::size_t uplo_length);
void dgees_(const char* jobvs, const char* sort, decltype(dmd::select)* select, const int& n,
            double* a, const int& lda, int& sdim, double* wr, double* wi, double* vs,
            const int& ldvs, double* work, const int& lwork, int* bwork, int& info,
            std::size_t jobvs_length, std::size_t sort_length);
}

namespace dmd {
namespace {

/// LAPACK may answer a NaN or an infinity by stopping the process, so it is never shown one.
bool is_fit_for_lapack(const double* A, int n) {
  // Widening n first keeps the product out of int, which n = 50000 would overflow with 2.5e9.
  return std::all_of(A, A + std::ptrdiff_t{n} * n, [](double a) { return std::isfinite(a); });
}

}  // namespace

void blas_scale(int n, double a, double* x) {
  dscal_(n, a, x, 1);
}

void blas_add_multiple(int n, double a, const double* x, double* y) {
  daxpy_(n, a, x, 1, y, 1);
}

int select(const double& /*wr*/, const double& /*wi*/) {
  return 1;
}

bool real_schur(double* T, int n, double* wr, double* U, const SchurWorkspace& work) {
  if (n < 1) return true;
  if (!is_fit_for_lapack(T, n)) return false;
  int sdim = 0;
  int info = 0;
  // "V" asks for the Schur vectors and "N" for no ordering, so sdim stays unused; the final 1, 1
  // are the lengths of those strings.
  dgees_("V", "N", select, n, T, n, sdim, wr, work.wi, U, n, work.work, work.lwork, work.bwork,
         info, 1, 1);
  return info == 0;
}

bool cholesky_qr(double* A, int m, int n) {
  std::vector<double> R(static_cast<std::size_t>(n) * n);
  // Only the upper triangle of AᵀA is written; the zeros below it let the check of the full square
  // pass. A NaN or infinity in A reaches the diagonal here and is caught.
  dsyrk_("U", "T", n, m, 1.0, A, m, 0.0, R.data(), n, 1, 1);
  if (!is_fit_for_lapack(R.data(), n)) return false;
  int info = 0;
  dpotrf_("U", n, R.data(), n, info, 1);
  // Dependent columns can end here, with A still unchanged, since only the solve below writes to
  // it.
  if (info != 0) return false;
  // Solves X·R = A from the right and overwrites A with X, so R is never inverted.
  dtrsm_("R", "U", "N", "N", m, n, 1.0, R.data(), n, A, m, 1, 1, 1, 1);
  return true;
}

}  // namespace dmd
