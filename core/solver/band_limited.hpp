#pragma once

#include "core/solver/projection.hpp"

namespace dmd {

/// The prolate family's Gram matrix: that of the columns' components in bins -(L-1) … L-1, with
/// the bin count L = w·N truncated. Bin 0 always enters, and the sum ends at bin N-1 at the latest.
Gram band_limited(double w);

}  // namespace dmd
