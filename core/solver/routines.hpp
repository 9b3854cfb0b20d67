#pragma once

// The named Lanczos routines and eigen drivers. Each name refers to a function of one of the types
// below and is called like any other. With d = (s+1)·p, the caller supplies
//
//   N x p   Xnull, Y1l, Y2l, R1l, X2l, Xtemp1l, Xtemp2l, U1l, T1l, T2l, TTl, Rpe
//   N x d   XLe, Tbare, Tbar1e, Re, R0e, R1e
//   p x p   Yl, Bl                      N   M1, I, templ, tempe
//   d x d   Te, newTe, Se, evects       d   index, evals, wie, bwork
//   d x p   Spe                         p   theta                lwork = 3·d   worke
//
// The start block Xnull should have orthonormal columns, and d should not exceed the number of
// non-zero weights; the routines check neither.

namespace dmd {

/// Builds the basis XLe = [X_0 … X_s] of D·M·D from X_0 = Xnull, and leaves the last diagonal and
/// off-diagonal blocks in Yl and Bl. The other arrays are scratch. N comes before p.
template <typename... Bandwidth>
using LanczosOf = void(double* XLe, const double* Xnull, const double* M1, const double* I, int N,
                       int p, int s, double* Y1l, double* Yl, double* Y2l, double* R1l, double* X2l,
                       double* Xtemp1l, double* Xtemp2l, double* Bl, double* U1l, double* T1l,
                       double* T2l, double* TTl, double* templ, Bandwidth... w);
using Lanczos = LanczosOf<>;
using BandLanczos = LanczosOf<double>;

/// Puts the p largest Ritz values into theta, non-increasing, and their vectors in place of the
/// start block Xnull. The other arrays are scratch. p comes before N. Throws Failure if a projected
/// matrix is not finite or has no Schur form.
template <typename... Bandwidth>
using DriverOf = void(double* theta, double* Xnull, const double* M1, const double* I, int p, int N,
                      int s, double* Y1l, double* Yl, double* Y2l, double* R1l, double* X2l,
                      double* Xtemp1l, double* Xtemp2l, double* Bl, double* U1l, double* T1l,
                      double* T2l, double* TTl, double* templ, double* XLe, double* Tbare,
                      double* Tbar1e, double* tempe, double* Te, double* newTe, double* Re,
                      double* R0e, double* R1e, double* Rpe, double* Se, double* Spe, int* index,
                      double* evals, double* wie, int lwork, double* worke, double* evects,
                      int* bwork, Bandwidth... w);
using Driver = DriverOf<>;
using BandDriver = DriverOf<double>;

/// Small matrices by the operator. Prints Y_0.
extern Lanczos& lanczos1;

/// Up to seven passes of lanczos1, until the residuals vanish. Prints each projected matrix.
extern Driver& eigen;

/// Up to seven passes of lanczos1, until the values stop changing; the first pass compares with
/// theta as it was passed. Prints each pass's values.
extern Driver& eigenval;

/// Band-limited small matrices from c06fpf_.
extern BandLanczos& lncfftnag;

/// One pass of lncfftnag.
extern BandDriver& egnfftnag;

/// Band-limited small matrices from the engine. Y1l and Y2l stay untouched.
extern BandLanczos& lanczos1fft;

/// One pass of lanczos1fft. Tbare and Tbar1e stay untouched too.
extern BandDriver& eigenfft;

}  // namespace dmd
