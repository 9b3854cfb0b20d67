#include "core/platform/lapack.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

// Fortran takes every argument by address, and the length of each string after the last of them.
extern "C" {
void dscal_(const int& n, const double& a, double* x, const int& incx);
void daxpy_(const int& n, const double& a, const double* x, const int& incx, double* y,
            const int& incy);
void dgees_(const char* jobvs, const char* sort, decltype(dmd::select)* select, const int& n,
            double* a, const int& lda, int& sdim, double* wr, double* wi, double* vs,
            const int& ldvs, double* work, const int& lwork, int* bwork, int& info,
            std::size_t jobvs_length, std::size_t sort_length);
}

namespace dmd {
namespace {

/// LAPACK may answer a NaN or an infinity by stopping the process, so it is never shown one.
bool is_fit_for_lapack(const double* A, int n) {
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
  dgees_("V", "N", select, n, T, n, sdim, wr, work.wi, U, n, work.work, work.lwork, work.bwork,
         info, 1, 1);
  return info == 0;
}

}  // namespace dmd
