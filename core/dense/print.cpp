/*
 * Writes matrices and messages as text; both matrix printers share one template, which walks the
 * column-major storage row by row.
 */
#include "core/dense/print.hpp"

#include <cstdio>

#include "core/dense/kernels.hpp"

namespace dmd {
namespace {

template <typename T>
void print_rows(const T* A, int m, int n) {
  for (int r = 0; r < m; ++r) {
    // Ten is a minimum width: 1.5 is padded from 8 characters to 10, while 12345.678 takes 12 and
    // shifts the rest of its row.
    for (int c = 0; c < n; ++c) std::printf("%10.6lf", static_cast<double>(column(A, m, c)[r]));
    std::putchar('\n');
  }
}

}  // namespace

void printmat(const double* A, int m, int n) {
  print_rows(A, m, n);
}

void printmatf(const float* A, int m, int n) {
  print_rows(A, m, n);
}

void print_titled(const char* title, const double* A, int m, int n) {
  if (title == nullptr) return;
  std::fputs(title, stdout);
  printmat(A, m, n);
}

void print_error(const char* text) {
  std::fflush(stdout);  // Keeps the order where both streams go to one place.
  std::fputs(text, stderr);
}

}  // namespace dmd
