#pragma once

#include "core/solver/projection.hpp"

namespace dmd {

/// The minimum-bias family's Gram matrix: the identity minus the columns' products in each bin,
/// weighted by the square of its frequency. Only an even N has a Nyquist bin, which is real and its
/// own mirror.
void minimum_bias(double* G, const Spectrum& z);

}  // namespace dmd
