#pragma once

// The matrix interface. A host that loads the plug-ins has functions of the same names, so these
// stay in the namespace and are never exported. Storage that cannot be had throws std::bad_alloc.

#include <array>
#include <cstddef>
#include <memory>

namespace dmd {

/// A named, column-major matrix of doubles.
struct Matrix {
  std::ptrdiff_t rows;
  std::ptrdiff_t columns;
  double* real;
  double* imaginary;  ///< null in a real matrix
  std::array<char, 20> name;
  /// Null, unless the matrix is empty and stands for a host's value of this kind, such as "sparse".
  const char* foreign_kind;
};

/// Zero-filled storage, which mxFree() or free() releases.
void* mxCalloc(std::size_t count, std::size_t size);

/// Releases one block: storage, or a Matrix without its data, which then belong to the caller.
void mxFree(void* block);

/// A zero-filled m x n matrix, with imaginary parts unless `complex` is 0.
Matrix* mxCreateFull(std::ptrdiff_t m, std::ptrdiff_t n, int complex);

/// Releases a matrix with its data.
void mxFreeMatrix(Matrix* matrix);

double* mxGetPr(const Matrix* matrix);
double* mxGetPi(const Matrix* matrix);
std::ptrdiff_t mxGetM(const Matrix* matrix);
std::ptrdiff_t mxGetN(const Matrix* matrix);

/// The first element of a matrix that is not empty.
double mxGetScalar(const Matrix* matrix);

/// Keeps at most 19 characters.
void mxSetName(Matrix* matrix, const char* name);

struct FreeMatrix {
  void operator()(Matrix* matrix) const { mxFreeMatrix(matrix); }
};
using OwnedMatrix = std::unique_ptr<Matrix, FreeMatrix>;

/// A new m x n matrix with the given parts.
OwnedMatrix matrix_of(std::ptrdiff_t m, std::ptrdiff_t n, const double* real,
                      const double* imaginary = nullptr);

}  // namespace dmd
