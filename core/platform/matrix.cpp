/*
 * Builds matrices out of separate calloc blocks: one for the Matrix itself and one for each part
 * of its data. That is why mxFree can release any single block, while mxFreeMatrix releases the
 * whole set.
 */
#include "core/platform/matrix.hpp"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string_view>

namespace dmd {

void* mxCalloc(std::size_t count, std::size_t size) {
  // Asking for at least one element keeps an empty matrix from getting a null pointer, which would
  // be taken for exhausted memory.
  void* block = std::calloc(std::max<std::size_t>(count, 1), size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void mxFree(void* block) {
  std::free(block);
}

Matrix* mxCreateFull(std::ptrdiff_t m, std::ptrdiff_t n, int complex) {
  const auto zeros = [count = m * n] {
    return static_cast<double*>(mxCalloc(count, sizeof(double)));
  };
  // Ownership starts before the data are allocated, so if a later allocation throws, mxFreeMatrix
  // releases what exists; the parts not yet allocated are still null.
  OwnedMatrix matrix(new (mxCalloc(1, sizeof(Matrix))) Matrix{});
  matrix->rows = m;
  matrix->columns = n;
  matrix->real = zeros();
  if (complex != 0) matrix->imaginary = zeros();
  return matrix.release();
}

void mxFreeMatrix(Matrix* matrix) {
  if (matrix == nullptr) return;
  mxFree(matrix->real);
  mxFree(matrix->imaginary);
  mxFree(matrix);
}

double* mxGetPr(const Matrix* matrix) {
  return matrix->real;
}

double* mxGetPi(const Matrix* matrix) {
  return matrix->imaginary;
}

std::ptrdiff_t mxGetM(const Matrix* matrix) {
  return matrix->rows;
}

std::ptrdiff_t mxGetN(const Matrix* matrix) {
  return matrix->columns;
}

double mxGetScalar(const Matrix* matrix) {
  return matrix->real[0];
}

void mxSetName(Matrix* matrix, const char* name) {
  // Clearing all 20 characters first leaves a terminating zero after the at most 19 copied.
  matrix->name = {};
  std::string_view(name).copy(matrix->name.data(), matrix->name.size() - 1);
}

OwnedMatrix matrix_of(std::ptrdiff_t m, std::ptrdiff_t n, const double* real,
                      const double* imaginary) {
  OwnedMatrix matrix(mxCreateFull(m, n, imaginary != nullptr ? 1 : 0));
  std::copy_n(real, m * n, matrix->real);
  if (imaginary != nullptr) std::copy_n(imaginary, m * n, matrix->imaginary);
  return matrix;
}

}  // namespace dmd
