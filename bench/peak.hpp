#pragma once

namespace dmd::bench {

/// Keeps the multipliers and adders busy, in the widest vectors and without touching memory.
/// Returns the number of operations.
double run_at_peak();

}  // namespace dmd::bench
