#pragma once

// The routine library's public header. A routine that exists in a program's own variant has the
// same name in that program's namespace.

#include "core/dense/allocation.hpp"
#include "core/dense/factorisations.hpp"
#include "core/dense/kernels.hpp"
#include "core/dense/print.hpp"
#include "core/dense/products.hpp"
#include "core/dense/sort.hpp"
#include "core/platform/c06fpf.hpp"
#include "core/platform/failure.hpp"
#include "core/platform/lapack.hpp"
#include "core/solver/routines.hpp"

namespace dmd {

/// The determinant and the inverse, in place, of the triangular N x N matrix T with leading
/// dimension LDT; the other triangle is not referenced. The digits of JOB ask for the determinant
/// (hundreds) and the inverse (tens), and say that T is upper, not lower, triangular (units).
///
/// The determinant is DET[0]·10^DET[1], with 1 ≤ |DET[0]| < 10 unless it is zero or not finite.
/// The inverse sets INFO to 0, or stops at a zero on the diagonal and gives its column, from 1.
extern "C" void dtrdi_(double* T, const int* LDT, const int* N, double* DET, const int* JOB,
                       int* INFO);

/// Minimum-bias small matrices from c06fpf_. Prints Y_0.
extern Lanczos& lnc1fftvelmo;

/// One pass of lnc1fftvelmo.
extern Driver& egnfftnagvelmo;

/// Minimum-bias small matrices from the engine. Prints Y_0. Y1l and Y2l stay untouched.
extern Lanczos& lanczos1fftvelmo;

/// One pass of lanczos1fftvelmo. Tbare and Tbar1e stay untouched too.
extern Driver& eigenfftvelmo;

namespace dpsguess {
extern Lanczos& lanczos1;  ///< Prints nothing.
extern Driver& eigen;      ///< Prints no matrix.
}  // namespace dpsguess

namespace velmoguess {
void chol(double* A, int n);  ///< Warns only about pivots below 1e-16.
}  // namespace velmoguess

namespace velmosolve {
extern Driver& eigen;  ///< Makes one pass, and also prints the basis.
}  // namespace velmosolve

namespace dpsdense {
extern BandLanczos& lanczos1fft;  ///< Does just what the library's does.
extern BandDriver& eigenfft;      ///< Makes up to seven passes, and prints each projected matrix.
}  // namespace dpsdense

}  // namespace dmd
