#pragma once

namespace dmd {

/// Transforms M real sequences of length N in place, scaled by 1/sqrt(N).
///
/// On entry element t of sequence j stands at X[j + t·M]. On return the real part of term m stands
/// at X[j + m·M] (0 ≤ m ≤ N/2) and its imaginary part at X[j + (N-m)·M] (1 ≤ m ≤ (N-1)/2).
/// INIT is "i"; TRIG (2N) and WORK (M·N) are scratch. IFAIL becomes 0, or 1 for M < 1, 2 for N < 1.
extern "C" void c06fpf_(const int* M, const int* N, double* X, const char* INIT, double* TRIG,
                        double* WORK, int* IFAIL);

}  // namespace dmd
