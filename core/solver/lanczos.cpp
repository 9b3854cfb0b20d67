#include "core/solver/lanczos.hpp"

#include <algorithm>
#include <cmath>

#include "core/dense/factorisations.hpp"
#include "core/dense/orthonormal.hpp"
#include "core/dense/print.hpp"

namespace dmd {
namespace {

/// R1l = (A·X_k - X_k·Y_k) - X_(k-1)·B_kᵀ.
void three_term_residual(const LanczosCall& call, int k, const double* AX) {
  const auto& [XLe, start, A, p, s, work] = call;
  const int N = A.N;
  if (AX != work.R1l) std::copy_n(AX, N * p, work.R1l);
  mult(work.U1l, column(XLe, N, k * p), work.Yl, N, p, p);
  subtract(work.R1l, work.U1l, N * p);
  if (k == 0) return;
  transmultback(work.U1l, column(XLe, N, (k - 1) * p), work.Bl, N, p, p);
  subtract(work.R1l, work.U1l, N * p);
}

/// Builds the block after the first n columns anew from a residual that has lost rank. It starts
/// from the residual, because one empty column makes gs lose all the directions after it.
void rebuild_block(const LanczosCall& call, int n) {
  const auto& [XLe, start, A, p, s, work] = call;
  const int N = A.N;
  double* X = column(XLe, N, n);
  std::copy_n(work.R1l, N * p, X);
  repair_block(XLe, A.I, N, n, n + p);

  transmult(work.Bl, X, work.R1l, N, p, p);
  for (int j = 0; j < p; ++j)
    for (int i = 0; i < p; ++i)
      if (double& b = work.Bl[i + j * p]; i > j || !std::isfinite(b)) b = 0.0;
}

/// Turns the residual into the block after the first n columns, and its factor Bl.
void append_block(const LanczosCall& call, int n) {
  const auto& [XLe, start, A, p, s, work] = call;
  const int N = A.N;
  double* X = column(XLe, N, n);
  project_out(work.R1l, p, XLe, N, n, work.Hl, work.U1l);
  std::copy_n(work.R1l, N * p, X);
  gs(X, work.Bl, N, p);
  project_out(X, p, XLe, N, n, work.Hl, work.U1l);
  if (orthonormality_error(XLe, N, n, n + p) > soundness_tolerance) rebuild_block(call, n);
}

}  // namespace

void block_lanczos(const LanczosCall& call, const LanczosMethod& method, double* images) {
  const auto& [XLe, start, A, p, s, work] = call;
  const int N = A.N;
  std::copy_n(start, N * p, XLe);
  std::fill_n(work.Bl, p * p, 0.0);

  for (int k = 0; k <= s; ++k) {
    const double* X = column(XLe, N, k * p);
    double* AX = images != nullptr ? column(images, N, k * p) : work.R1l;
    if (k < s || method.projection.needs_image) A.apply(AX, X, p, work.U1l, work.templ);

    const auto role = k == 0 ? Columns::Role::start_block : Columns::Role::new_block;
    method.projection.form(work.Yl, {role, X, AX, N, p, work.Y1l, work.U1l});
    if (k == 0) print_titled(method.title, work.Yl, p, p);

    if (k < s) {
      three_term_residual(call, k, AX);
      append_block(call, (k + 1) * p);
    }
  }
}

}  // namespace dmd
