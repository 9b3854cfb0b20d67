#pragma once

// The engine interface. The engine works inside the calling process and is no interpreter: it knows
// the five commands below, letter for letter, for a real matrix named "A". The functions that
// return an int give 0 for success.

#include "core/platform/matrix.hpp"

namespace dmd {

namespace command {
/// The unscaled transform of each column; without imaginary parts for up to two rows.
inline constexpr const char* fft_into_d = "d=fft(A)";
inline constexpr const char* fft_into_e = "e=fft(A)";
inline constexpr const char* fft_into_D = "D=fft(A)";
/// The real Schur form A = u·t·uᵀ.
inline constexpr const char* schur = " [u, t] = schur(A) ";
/// Orthonormal columns that span those of A.
inline constexpr const char* orthonormalise = "d=A*inv(chol(A'*A))";
}  // namespace command

struct Engine;

/// Null if no engine can be started. Only the local machine, "", has one.
Engine* engOpen(const char* machine);

/// Gives the engine a copy of the matrix, under the matrix's name.
int engPutMatrix(Engine* engine, const Matrix* matrix);

/// A command that fails sets no variable.
int engEvalString(Engine* engine, const char* text);

/// A copy of the variable, which the caller owns; null if there is none.
Matrix* engGetMatrix(Engine* engine, const char* name);

int engClose(Engine* engine);

}  // namespace dmd
