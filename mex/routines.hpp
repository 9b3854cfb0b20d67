#pragma once

// The routines behind the four functions. They work in the caller's arrays and allocate nothing
// but what their engine exchanges need. The arrays have the sizes listed in
// core/solver/routines.hpp, and besides
//
//   p x p   Ptl        N x s·p   Ql            d x p   Spte
//   d x d   te, ue     s·p x p   Hl, Htl

namespace dmd::mex {

/// Like the library's routines of the same names, bit for bit, but silent.
template <typename... Bandwidth>
using LanczosOf = void(double* XLe, const double* X, const double* M1, const double* I, int N,
                       int p, int s, Bandwidth... w, double* Y1l, double* Yl, double* Y2l,
                       double* R1l, double* X2l, double* Xtemp1l, double* Xtemp2l, double* Bl,
                       double* U1l, double* T1l, double* T2l, double* TTl, double* templ,
                       double* Ptl, double* Ql, double* Hl, double* Htl);
extern LanczosOf<double>& lanczos1fft;
extern LanczosOf<>& lanczos1fftvelmo;

/// Up to four passes from the start block X, which is only read. The p largest Ritz values go into
/// theta, non-increasing, and their vectors into evecs (N x p). Reports each pass in the host's
/// window. Throws Failure if a projected matrix is not finite or has no Schur form.
template <typename... Bandwidth>
using SolverOf = void(double* theta, double* evecs, const double* X, const double* M1,
                      const double* I, int p, int N, int s, Bandwidth... w, double* Y1l, double* Yl,
                      double* Y2l, double* R1l, double* X2l, double* Xtemp1l, double* Xtemp2l,
                      double* Bl, double* U1l, double* T1l, double* T2l, double* TTl, double* templ,
                      double* XLe, double* Ptl, double* Ql, double* Hl, double* Htl, double* Tbare,
                      double* Tbar1e, double* tempe, double* Te, double* newTe, double* Re,
                      double* R0e, double* R1e, double* Rpe, double* Se, double* Spe, double* Spte,
                      int* index, double* evals, double* te, double* ue);
extern SolverOf<double>& prolate;
extern SolverOf<>& velmo;

/// The start block X (n x p), orthonormalised by the engine and repaired if need be, and the
/// family's Toeplitz row M1. work1 (n·p) is scratch; work2 is not touched.
template <typename... Bandwidth>
using StartOf = void(double* X, double* M1, int n, int p, const double* I, Bandwidth... w,
                     double* work1, double* work2);
StartOf<double> dpsstart;
StartOf<> velmostart;

}  // namespace dmd::mex
