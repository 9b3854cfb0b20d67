#pragma once

#include "core/solver/projection.hpp"

namespace dmd {

/// The minimum-bias family's Gram matrix: the identity minus the columns' products in each bin,
/// weighted by the square of its frequency. Bin N/2 enters as frequency 1/2, with its real parts
/// alone, also where N is odd.
void minimum_bias(double* G, const Spectrum& z);

}  // namespace dmd
