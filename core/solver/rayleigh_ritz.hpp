#pragma once

#include <functional>

#include "core/platform/lapack.hpp"
#include "core/solver/lanczos.hpp"

namespace dmd {

/// Those of the caller's work arrays that a pass uses besides the recurrence's own.
struct RitzWorkspace {
  double* Tbare;   ///< N x d: A·XLe, or the transform buffer
  double* Tbar1e;  ///< N x d: scratch of the transform
  double* Te;      ///< d x d: the projected matrix
  double* Spe;     ///< d x p: the Schur vectors of the p largest values
  int* index;      ///< d: evals[j] belongs to Schur vector index[j]
  double* evals;   ///< d: the Ritz values
  double* evects;  ///< d x d: the Schur vectors
};

/// Gives the real parts of the eigenvalues of the d x d matrix T, which it may overwrite, and a
/// Schur vector for each. False if it fails.
using Schur = std::function<bool(double* T, int d, double* values, double* vectors)>;

/// What a driver is given.
struct DriverCall {
  double* theta;  ///< p: receives the largest Ritz values, non-increasing
  double* V;      ///< N x p: receives their vectors; it is also lanczos.start
  LanczosCall lanczos;
  RitzWorkspace work;
  Schur schur;
};

Schur schur_by_dgees(const SchurWorkspace& work);

/// From the basis and its projected matrix Te: the sorted Ritz values in evals, and the vectors of
/// the p largest in V. Leaves theta alone. Throws Failure if Te is not finite or has no Schur form.
void rayleigh_ritz(const DriverCall& call);

/// Whether a norm is at most sqrt(N)·1e-14. One that is not a number is not.
bool within_tolerance(double norm, int N);

/// Whether, for every Ritz pair, the part of A·v - θ·v outside the basis is within the tolerance.
bool residuals_vanish(const DriverCall& call);

}  // namespace dmd
