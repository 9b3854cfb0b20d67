#include "core/dense/allocation.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace dmd {
namespace {

template <typename T>
T* allocate(int n) {
  if (n < 0 || static_cast<std::size_t>(n) > SIZE_MAX / sizeof(T)) out_of_memory();
  void* block = std::malloc(std::max(n, 1) * sizeof(T));
  if (block == nullptr) out_of_memory();
  return static_cast<T*>(block);
}

}  // namespace

double* dmalloc(int n) {
  return allocate<double>(n);
}

float* dmallocf(int n) {
  return allocate<float>(n);
}

int* dmallocl(int n) {
  return allocate<int>(n);
}

void out_of_memory() {
  std::fputs("Couldn't allocate required memory\n", stdout);
  std::exit(1);
}

}  // namespace dmd
