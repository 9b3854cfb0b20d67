#pragma once

#include "core/dense/kernels.hpp"
#include "core/dense/products.hpp"

namespace dmd {

/// The operator A = D·M·D of order N: D = diag(I), M(j,k) = M1[|j-k|].
struct WeightedToeplitz {
  const double* M1;
  const double* I;
  int N;

  /// AZ = A·Z for an N x n block. The scratch arrays hold N x n and N elements.
  void apply(double* AZ, const double* Z, int n, double* scratch_block, double* scratch_row) const {
    dmult(AZ, I, Z, N, n);
    cycmult(scratch_block, M1, AZ, N, n, scratch_row);
    dmult(AZ, I, scratch_block, N, n);
  }
};

}  // namespace dmd
