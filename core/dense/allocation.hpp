#pragma once

#include <cstdlib>
#include <memory>

namespace dmd {

/// Uninitialised room for n elements, to be released with free(). If there is none, or n is
/// negative, the program ends through out_of_memory(). A count of zero gives an empty block.
double* dmalloc(int n);
float* dmallocf(int n);
int* dmallocl(int n);

/// Says on standard output that memory ran out, and ends the program with status 1.
[[noreturn]] void out_of_memory();

struct Free {
  void operator()(void* block) const { std::free(block); }
};

/// Owns a block that free() releases.
template <typename T>
using Owned = std::unique_ptr<T[], Free>;

/// A work array written straight into an argument list, which lasts until the call has returned.
template <typename T>
class Temporary {
 public:
  explicit Temporary(T* block) : block_(block) {}
  operator T*() const { return block_.get(); }

 private:
  Owned<T> block_;
};

}  // namespace dmd
