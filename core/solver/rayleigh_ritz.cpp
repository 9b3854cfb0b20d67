#include "core/solver/rayleigh_ritz.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/dense/orthonormal.hpp"
#include "core/dense/sort.hpp"
#include "core/platform/failure.hpp"

namespace dmd {

Schur schur_by_dgees(const SchurWorkspace& work) {
  return [work](double* T, int d, double* values, double* vectors) {
    return real_schur(T, d, values, vectors, work);
  };
}

void rayleigh_ritz(const DriverCall& call) {
  const auto& [theta, V, lanczos, work, schur] = call;
  const int d = lanczos.d();
  if (!all_finite(work.Te, d * d))
    throw Failure("the projected matrix is not finite; scale the weights or the row of M down");
  if (!schur(work.Te, d, work.evals, work.evects))
    throw Failure("the Schur decomposition (DGEES) of the projected matrix failed; try another s");

  std::iota(work.index, work.index + d, 0);
  mysort(work.evals, work.index, d);
  for (int j = 0; j < lanczos.p; ++j)
    std::copy_n(column(work.evects, d, work.index[j]), d, column(work.Spe, d, j));
  mult(V, lanczos.XLe, work.Spe, lanczos.A.N, d, lanczos.p);
}

bool within_tolerance(double norm, int N) {
  return norm <= std::sqrt(N) * 1e-14;
}

bool residuals_vanish(const DriverCall& call) {
  const auto& [theta, V, lanczos, work, schur] = call;
  const int N = lanczos.A.N;
  const int p = lanczos.p;
  double* Rpe = lanczos.work.R1l;
  double* product = lanczos.work.U1l;
  lanczos.A.apply(Rpe, V, p, product, lanczos.work.templ);
  dmultback(product, V, work.evals, N, p);
  subtract(Rpe, product, N * p);
  project_out(Rpe, p, lanczos.XLe, N, lanczos.d(), work.Te, product);

  for (int j = 0; j < p; ++j)
    if (!within_tolerance(norm(column(Rpe, N, j), N), N)) return false;
  return true;
}

}  // namespace dmd
