/*
 * Adapts long lists of caller-owned arrays to the structs of the solver core, and lets the engine
 * compute Schur forms and orthonormalise start blocks. A solver call copies the start block into
 * evecs and runs its passes there, with schur_by_engine for the projected matrix and four_passes
 * for the reports and the limit. A start call fills X with weighted sines, has the engine
 * factorise them, repairs the result and then writes the Toeplitz row. One template serves both
 * families, which differ in the method and in whether a bandwidth is passed.
 */
#include "mex/routines.hpp"

#include <algorithm>

#include "core/dense/orthonormal.hpp"
#include "core/platform/exchange.hpp"
#include "core/solver/methods.hpp"
#include "guess/start.hpp"
#include "mex/host.hpp"
#include "variants/minimum_bias.hpp"

namespace dmd::mex {
namespace {

void report_pass(const DriverCall& /*call*/, int pass, bool /*converged*/) {
  mexPrintf("%s", pass_line(pass).c_str());
}

/// The line counts the restarts, not the passes.
void give_up_after_four() {
  mexPrintf("did not converge in 3 steps\n");
}

constexpr Stopping four_passes{4, residuals_vanish, report_pass, give_up_after_four};

// Returns false, with values and vectors untouched, if the engine gives no results. Otherwise they
// come in the order of the names asked for, u before t.
bool schur_by_engine(const double* T, int d, double* values, double* vectors) {
  const auto results =
      engine_exchange({command::schur, {"u", "t"}, "\nCan't open matlab engine"}, T, d, d);
  if (results.empty()) return false;
  std::copy_n(mxGetPr(results[0].get()), d * d, vectors);
  // Takes just the diagonal of t. For a symmetric T the Schur form is diagonal, so these are the
  // eigenvalues and the columns of u their eigenvectors.
  for (int k = 0; k < d; ++k) values[k] = column(mxGetPr(results[1].get()), d, k)[k];
  return true;
}

LanczosMethod lanczos1fftvelmo_method() {
  return {by_engine(minimum_bias)};
}

/// Turns the long argument lists into the structs, for the family whose choices `method` makes.
template <auto& method, typename... Bandwidth>
struct Routines {
  // The bandwidth stands in mid-list, where it cannot be deduced, so the struct's own arguments
  // fix it: one double for Prolate, none for MinimumBias.
  static void lanczos(double* XLe, const double* X, const double* M1, const double* I, int N, int p,
                      int s, Bandwidth... w, double* Y1l, double* Yl, double* /*Y2l*/, double* R1l,
                      double* /*X2l*/, double* /*Xtemp1l*/, double* /*Xtemp2l*/, double* Bl,
                      double* U1l, double* /*T1l*/, double* /*T2l*/, double* /*TTl*/, double* templ,
                      double* /*Ptl*/, double* /*Ql*/, double* Hl, double* /*Htl*/) {
    block_lanczos({XLe, X, {M1, I, N}, p, s, {Y1l, Yl, R1l, Bl, U1l, templ, Hl}}, method(w...));
  }

  // Takes p before N, whereas lanczos takes N before p. Both are int, so a swap would compile.
  static void solver(double* theta, double* evecs, const double* X, const double* M1,
                     const double* I, int p, int N, int s, Bandwidth... w, double* Y1l, double* Yl,
                     double* /*Y2l*/, double* R1l, double* /*X2l*/, double* /*Xtemp1l*/,
                     double* /*Xtemp2l*/, double* Bl, double* U1l, double* /*T1l*/, double* /*T2l*/,
                     double* /*TTl*/, double* templ, double* XLe, double* /*Ptl*/, double* /*Ql*/,
                     double* Hl, double* /*Htl*/, double* Tbare, double* Tbar1e, double* /*tempe*/,
                     double* Te, double* /*newTe*/, double* /*Re*/, double* /*R0e*/,
                     double* /*R1e*/, double* /*Rpe*/, double* /*Se*/, double* Spe,
                     double* /*Spte*/, int* index, double* evals, double* /*te*/, double* ue) {
    // Passes work on evecs, which is both the result V and the block that Lanczos reads, so X
    // keeps its values.
    std::copy_n(X, N * p, evecs);
    run_passes({.theta = theta,
                .V = evecs,
                .lanczos = {XLe, evecs, {M1, I, N}, p, s, {Y1l, Yl, R1l, Bl, U1l, templ, Hl}},
                .work = {Tbare, Tbar1e, Te, Spe, index, evals, ue},
                .schur = schur_by_engine},
               {method(w...), four_passes});
  }
};

using Prolate = Routines<lanczos1fft_method, double>;
using MinimumBias = Routines<lanczos1fftvelmo_method>;

void start_block_by_engine(double* X, int n, int p, const double* I, double* sines) {
  sine_basis(sines, n, p);
  // Scales row r of the sines by I[r], so X vanishes wherever the weight is zero.
  dmult(X, I, sines, n, p);
  const auto results =
      engine_exchange({command::orthonormalise, {"d"}, "\ncan't start MATLAB engine"}, X, n, p);
  // Where the engine cannot factorise, it is the weighted basis itself that is repaired.
  if (!results.empty()) std::copy_n(mxGetPr(results[0].get()), n * p, X);
  // Runs after a successful factorisation too, since going through A'A loses accuracy when the
  // columns are nearly dependent.
  make_sound(X, I, n, p);
}

}  // namespace

constinit LanczosOf<double>& lanczos1fft = Prolate::lanczos;
constinit LanczosOf<>& lanczos1fftvelmo = MinimumBias::lanczos;
constinit SolverOf<double>& prolate = Prolate::solver;
constinit SolverOf<>& velmo = MinimumBias::solver;

void dpsstart(double* X, double* M1, int n, int p, const double* I, double w, double* work1,
              double* /*work2*/) {
  start_block_by_engine(X, n, p, I, work1);
  prolate_row(M1, n, w);
}

// Builds the block just as dpsstart does, as a bandwidth affects the row M1 alone.
void velmostart(double* X, double* M1, int n, int p, const double* I, double* work1,
                double* /*work2*/) {
  start_block_by_engine(X, n, p, I, work1);
  minimum_bias_row(M1, n);
}

}  // namespace dmd::mex
