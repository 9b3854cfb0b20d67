#pragma once

namespace dmd {

/// Sorts a[0 … n-1] into non-increasing order. With idx[k] = k on entry, a[k] on return is the
/// element that stood at idx[k]. Ends whatever the values; where a NaN goes is not defined.
void mysort(double* a, int* idx, int n);

}  // namespace dmd
