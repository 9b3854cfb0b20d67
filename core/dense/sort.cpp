#include "core/dense/sort.hpp"

#include <algorithm>

namespace dmd {
namespace {

/// Where x belongs in the non-increasing a[0 … last], given x > a[last]. The place among equal
/// values decides which vector goes with which eigenvalue, so no other search can stand in.
int insertion_point(const double* a, int last, double x) {
  if (a[0] <= x) return 0;
  int lo = 0;
  int hi = last;
  while (true) {
    const int middle = lo + (hi - lo) / 2;
    if (middle == lo || a[middle] == x) return middle + 1;
    (a[middle] < x ? hi : lo) = middle;
  }
}

}  // namespace

void mysort(double* a, int* idx, int n) {
  for (int i = 1; i < n; ++i) {
    if (!(a[i - 1] < a[i])) continue;
    const int place = insertion_point(a, i - 1, a[i]);
    idx[i] = i;
    std::rotate(a + place, a + i, a + i + 1);
    std::rotate(idx + place, idx + i, idx + i + 1);
  }
}

}  // namespace dmd
