#pragma once

// A single sum waits for one addition after another, but the elements of a product are independent.
// A tile sums a few rows by a few columns of them side by side, each from 0.0 in its own increasing
// order, so that every one has the bits that dot() gives.

#include <cstddef>
#include <span>

namespace dmd {

/// Consecutive terms of a tile's left factor: term l of row r is first[r·row_step + l·term_step].
struct Stretch {
  const double* first;
  std::ptrdiff_t row_step;
  std::ptrdiff_t term_step;
  int terms;
};

/// Term l of column c is first[l·term_step + c·column_step]; l runs on from stretch to stretch.
struct RightFactor {
  const double* first;
  std::ptrdiff_t term_step;
  std::ptrdiff_t column_step;
};

struct Tile {
  static constexpr int most_rows = 64;

  int rows;
  int columns;
  /// Writes the tile's elements, from Z on, into a matrix with m rows.
  void (*multiply)(double* Z, int m, std::span<const Stretch> left, RightFactor right);
};

/// The tile with which to start on m x n elements; it is no larger than that. Vector tiles need
/// adjacent rows: a row_step of 1.
Tile choose_tile(int m, int n, bool adjacent_rows);

}  // namespace dmd
