/*
 * Drives the restarted solver: each pass runs block Lanczos, projects the operator onto the basis
 * and takes Ritz pairs from the result. The new values stay in evals until the stopping rule has
 * judged them, and only then replace theta. The Stopping constants supply the rule, the reports
 * and the pass limit.
 */
#include "core/solver/passes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/dense/print.hpp"
#include "core/platform/failure.hpp"

namespace dmd {
namespace {

bool values_settled(const DriverCall& call) {
  double squares = 0.0;
  for (int k = 0; k < call.lanczos.p; ++k) {
    // theta still holds the previous values here, or the caller's initial ones on the first pass.
    const double change = call.theta[k] - call.work.evals[k];
    squares += change * change;
  }
  return within_tolerance(std::sqrt(squares), call.lanczos.A.N);
}

void report_pass(const DriverCall& /*call*/, int pass, bool /*converged*/) {
  std::fputs(pass_line(pass).c_str(), stdout);
}

/// Here only the passes that changed the values are counted.
void report_values(const DriverCall& call, int pass, bool converged) {
  // If pass 3 finds the values settled, the line says 2, as the third only confirmed them.
  report_pass(call, converged ? pass - 1 : pass, converged);
  print_titled("estimated eigenvalues are\n\n", call.theta, 1, call.lanczos.p);
}

void give_up_after_one() {
  std::fputs("did not converge in 1 (change...) steps\n", stdout);
}

void give_up_after_seven() {
  print_error("did not converge in 7 steps\n");
}

void make_pass(const DriverCall& call, const DriverMethod& method) {
  const auto& [theta, V, lanczos, work, schur] = call;
  const Projection& projection = method.lanczos.projection;
  const int N = lanczos.A.N;
  const int d = lanczos.d();
  // Tbare keeps the images A·X_k if the projection needs them; otherwise form gets a null image
  // and has Tbare purely as a buffer.
  double* images = projection.needs_image ? work.Tbare : nullptr;

  block_lanczos(lanczos, method.lanczos, images);
  print_titled(method.basis_title, lanczos.XLe, N, d);
  projection.form(work.Te,
                  {Columns::Role::basis, lanczos.XLe, images, N, d, work.Tbare, work.Tbar1e});
  print_titled(method.projected_title, work.Te, d, d);
  rayleigh_ritz(call);
}

}  // namespace

// The extern declarations in the header give these constants external linkage, which constexpr
// alone would not.
constexpr Stopping one_pass{1, residuals_vanish, report_pass, give_up_after_one};
constexpr Stopping seven_passes{7, residuals_vanish, report_pass, give_up_after_seven};
constexpr Stopping seven_passes_by_change{7, values_settled, report_values, [] {}};

std::string pass_line(int number) {
  return text("iteration number ", number, "\n");
}

void run_passes(const DriverCall& call, const DriverMethod& method) {
  const Stopping& stopping = method.stopping;
  for (int pass = 1; pass <= stopping.pass_limit; ++pass) {
    make_pass(call, method);
    // This must precede the copy: afterwards theta would equal evals, and values_settled would see
    // a change of 0.
    const bool converged = stopping.converged(call);
    std::copy_n(call.work.evals, call.lanczos.p, call.theta);
    stopping.report(call, pass, converged);
    if (converged) return;
  }
  stopping.give_up();
}

}  // namespace dmd
