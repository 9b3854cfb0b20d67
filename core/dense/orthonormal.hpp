#pragma once

// Q is N x n throughout. Its columns from `first` on are the block in question, and those before
// them an orthonormal basis, which is only read. Nothing here allocates.

namespace dmd {

/// A block whose orthonormality_error() is at most this is sound, and keeps its bits.
inline constexpr double soundness_tolerance = 1e-10;

/// How far the block's inner products, among its columns and with the basis, are at most from
/// what they should be. Infinite if one of them is not finite.
double orthonormality_error(const double* Q, int N, int first, int n);

/// Makes the block sound, column by column. A column with nothing left outside those before it,
/// or one that is not finite, gives way to a vector built from a row whose weight I is not zero.
/// Always ends with finite columns: one for which there is no room at all becomes zero.
void repair_block(double* Q, const double* I, int N, int first, int n);

/// Repairs the N x p block X, which has no basis before it, unless it is sound.
void make_sound(double* X, const double* I, int N, int p);

/// Z = Z - Q·(Qᵀ·Z) for an N x p block Z. The scratch arrays H and U hold n x p and N x p elements.
void project_out(double* Z, int p, const double* Q, int N, int n, double* H, double* U);

}  // namespace dmd
