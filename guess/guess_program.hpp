#pragma once

namespace dmd {

enum class Family { prolate, minimum_bias };

/// Holds the dialogue, reads the weights, and writes the start block and the family's Toeplitz row.
/// Returns the exit status.
int run_guess(const char* program, Family family);

}  // namespace dmd
