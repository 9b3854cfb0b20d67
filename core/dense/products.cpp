#include "core/dense/products.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/dense/kernels.hpp"
#include "core/dense/tile.hpp"

namespace dmd {
namespace {

/// Covers Z (m x n) with tiles. left(j, rows) gives the stretches of that many rows from row j on.
template <typename Left>
void tiled_product(double* Z, int m, int n, bool adjacent_rows, Left left, RightFactor right) {
  for (int i = 0; i < n;) {
    const Tile tile = choose_tile(m, n - i, adjacent_rows);
    const RightFactor columns{right.first + i * right.column_step, right.term_step,
                              right.column_step};
    for (int done = 0; done < m;) {
      // The last tile moves up to fit, and forms some elements a second time.
      const int j = std::min(done, m - tile.rows);
      tile.multiply(column(Z, m, i) + j, m, left(j, tile.rows), columns);
      done = j + tile.rows;
    }
    i += tile.columns;
  }
}

/// For a left factor that is stored whole.
void stored_product(double* Z, int m, int n, Stretch A, RightFactor B) {
  const auto rows_of_A = [A](int j, int /*rows*/) {
    return std::array{Stretch{A.first + j * A.row_step, A.row_step, A.term_step, A.terms}};
  };
  tiled_product(Z, m, n, A.row_step == 1, rows_of_A, B);
}

}  // namespace

void mult(double* Z, const double* A, const double* B, int m, int k, int n) {
  stored_product(Z, m, n, {A, 1, m, k}, {B, 1, k});
}

void transmult(double* Z, const double* A, const double* B, int k, int m, int n) {
  stored_product(Z, m, n, {A, k, 1, k}, {B, 1, k});
}

void transmultback(double* Z, const double* A, const double* B, int m, int k, int n) {
  stored_product(Z, m, n, {A, 1, m, k}, {B, n, 1});
}

// Going down a column of M runs forward through c below the diagonal, and forward through the
// reversed c above it. Where a tile's rows cross the diagonal, a short mirrored copy serves.
void cycmult(double* Z, const double* c, const double* B, int N, int n, double* t) {
  if (N < 1 || n < 1) return;
  std::reverse_copy(c, c + N, t);
  std::array<double, 2 * Tile::most_rows - 1> mirrored{};
  double* diagonal = &mirrored[Tile::most_rows - 1];
  for (int k = 0; k < std::min(N, Tile::most_rows); ++k) diagonal[k] = diagonal[-k] = c[k];

  const auto rows_of_M = [&](int j, int rows) {
    return std::array{Stretch{c + j, 1, -1, j},                         // columns before j
                      Stretch{diagonal, 1, -1, rows - 1},               // those that cross
                      Stretch{t + N - rows, 1, -1, N - j - rows + 1}};  // the rest
  };
  tiled_product(Z, N, n, true, rows_of_M, {B, 1, N});
}

}  // namespace dmd
