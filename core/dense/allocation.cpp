#include "core/dense/allocation.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace dmd {
namespace {

/// Touching a large array for the first time, a small page after another, takes longer than most
/// of what is then done with it. So it asks for large pages, where the system has them.
void* allocate_bytes(std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr std::size_t large_page = 2 << 20;
  if (bytes >= large_page && bytes <= SIZE_MAX - large_page) {
    const std::size_t whole_pages = (bytes + large_page - 1) / large_page * large_page;
    void* block = std::aligned_alloc(large_page, whole_pages);
    if (block != nullptr) madvise(block, whole_pages, MADV_HUGEPAGE);
    return block;
  }
#endif
  return std::malloc(bytes);
}

template <typename T>
T* allocate(int n) {
  if (n < 0 || static_cast<std::size_t>(n) > SIZE_MAX / sizeof(T)) out_of_memory();
  void* block = allocate_bytes(std::max(n, 1) * sizeof(T));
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
