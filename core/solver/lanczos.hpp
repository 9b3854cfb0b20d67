#pragma once

#include "core/dense/toeplitz.hpp"
#include "core/solver/projection.hpp"

namespace dmd {

/// Those of the caller's work arrays that the recurrence uses.
struct LanczosWorkspace {
  double* Y1l;    ///< N x p: the transform buffer
  double* Yl;     ///< p x p: the diagonal block Y_k; on return Y_s
  double* R1l;    ///< N x p: A·X_k, then the residual block
  double* Bl;     ///< p x p: the upper triangular B_k; on return B_s
  double* U1l;    ///< N x p: one product after another
  double* templ;  ///< N: the scratch row of cycmult
  double* Hl;     ///< s·p x p: a block's coefficients in the basis so far
};

/// What a Lanczos routine is given.
struct LanczosCall {
  double* XLe;          ///< N x d: receives the basis [X_0 … X_s]
  const double* start;  ///< N x p: becomes X_0 bit for bit, orthonormal or not
  WeightedToeplitz A;
  int p;
  int s;
  LanczosWorkspace work;

  int d() const { return (s + 1) * p; }
};

/// What sets one Lanczos routine apart from the others.
struct LanczosMethod {
  Projection projection;
  const char* title = nullptr;  ///< if there is one, Y_0 is printed under it
};

/// Runs s steps of A·X_k = X_(k-1)·B_kᵀ + X_k·Y_k + X_(k+1)·B_(k+1), with full
/// reorthogonalisation. A new block that does not come out sound is repaired.
/// If `images` (N x d) is given, it keeps each A·X_k that the run forms: all of them if the
/// projection needs the image.
void block_lanczos(const LanczosCall& call, const LanczosMethod& method, double* images = nullptr);

}  // namespace dmd
