#pragma once

namespace dmd {

/// Q (N x p): Q(i,k) = sqrt(2/(N+1))·sin((i+1)(k+1)·π/(N+1)), orthonormal for p ≤ N.
void sine_basis(double* Q, int N, int p);

/// chol, in a program's variant.
using Cholesky = void(double* A, int n);

/// X (N x p) = Z·R⁻¹, where Z = diag(I)·(sine basis) and RᵀR = ZᵀZ; repaired if it is not sound.
void start_block(double* X, const double* I, int N, int p, Cholesky& factorise);

/// M1[0] = 2w, M1[k] = sin(2πwk)/(πk).
void prolate_row(double* M1, int N, double w);

/// M1[0] ≈ 11/12, M1[k] = (-1)^(k+1)/(2π²k²): the Fourier coefficients of 1 - f² on |f| ≤ 1/2.
void minimum_bias_row(double* M1, int N);

}  // namespace dmd
