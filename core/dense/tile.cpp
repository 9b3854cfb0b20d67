#include "core/dense/tile.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "core/dense/instruction_set.hpp"
#include "core/dense/kernels.hpp"

namespace dmd {
namespace {

template <typename Vector>
constexpr int lanes_of = sizeof(Vector) / sizeof(double);  // NOLINT(bugprone-sizeof-expression)

/// A vector wherever a double may stand.
template <typename Vector>
struct [[gnu::packed, gnu::may_alias]] Unaligned {
  Vector value;
};

/// The one tile. A Vector holds adjacent rows, or is a plain double. Always inlined, so that it is
/// compiled for the instruction set of its caller.
template <typename Vector, int Vectors, int Columns>
[[gnu::always_inline]] inline void sum_tile(double* Z, int m, std::span<const Stretch> left,
                                            RightFactor right) {
  constexpr int lanes = lanes_of<Vector>;
  Vector sums[Columns][Vectors] = {};

  const double* b = right.first;
  for (const Stretch& stretch : left) {
    const std::ptrdiff_t vector_step = lanes == 1 ? stretch.row_step : lanes;
    for (std::ptrdiff_t l = 0; l < stretch.terms; ++l, b += right.term_step) {
      const double* a = stretch.first + l * stretch.term_step;
#pragma GCC unroll 8
      for (int v = 0; v < Vectors; ++v) {
        // Volatile, or the compiler loads it anew for each column and halves a narrow tile's speed.
        const Vector rows =
            reinterpret_cast<const volatile Unaligned<Vector>*>(a + v * vector_step)->value;
#pragma GCC unroll 8
        for (int c = 0; c < Columns; ++c) sums[c][v] += rows * b[c * right.column_step];
      }
    }
  }

#pragma GCC unroll 8
  for (int c = 0; c < Columns; ++c)
#pragma GCC unroll 8
    for (int v = 0; v < Vectors; ++v)
      reinterpret_cast<Unaligned<Vector>*>(column(Z, m, c))[v].value = sums[c][v];
}

/// Tiles in the instructions that every processor of the architecture has.
template <typename Element, int MostVectors>
struct Baseline {
  using Vector = Element;
  static constexpr int registers = 16;
  static constexpr int most_vectors = MostVectors;

  template <int Vectors, int Columns>
  static void multiply(double* Z, int m, std::span<const Stretch> left, RightFactor right) {
    sum_tile<Vector, Vectors, Columns>(Z, m, left, right);
  }
};

using Pair [[gnu::vector_size(16)]] = double;
using OneRow = Baseline<double, 1>;
using Scalar = Baseline<double, 4>;
using Portable = Baseline<Pair, 8>;

#ifdef __x86_64__
struct Avx2 {
  using Vector [[gnu::vector_size(32)]] = double;
  static constexpr int registers = 16;
  static constexpr int most_vectors = 8;

  template <int Vectors, int Columns>
  [[gnu::target("avx2")]] static void multiply(double* Z, int m, std::span<const Stretch> left,
                                               RightFactor right) {
    sum_tile<Vector, Vectors, Columns>(Z, m, left, right);
  }
};

struct Avx512 {
  using Vector [[gnu::vector_size(64)]] = double;
  static constexpr int registers = 32;
  static constexpr int most_vectors = 8;

  template <int Vectors, int Columns>
  [[gnu::target("avx512f")]] static void multiply(double* Z, int m, std::span<const Stretch> left,
                                                  RightFactor right) {
    sum_tile<Vector, Vectors, Columns>(Z, m, left, right);
  }
};
#endif

/// As tall as the registers allow: they hold the sums, a term of each column, rows and a product.
template <typename Unit, int Columns>
constexpr Tile tallest_tile() {
  constexpr int vectors = std::min(Unit::most_vectors, (Unit::registers - 2) / Columns - 1);
  constexpr int rows = vectors * lanes_of<typename Unit::Vector>;
  static_assert(rows <= Tile::most_rows);
  return {rows, Columns, Unit::template multiply<vectors, Columns>};
}

template <typename Unit, int... k>
constexpr auto tiles_by_width(std::integer_sequence<int, k...> /*widths_less_one*/) {
  return std::array{tallest_tile<Unit, k + 1>()...};
}

/// Splits n columns into equal shares, as a narrow remainder would spend its time loading.
template <typename Unit>
Tile tile_for(int n) {
  constexpr int widest = Unit::registers / 4;
  static constexpr auto tiles = tiles_by_width<Unit>(std::make_integer_sequence<int, widest>());
  const int shares = (n - 1) / widest + 1;
  return tiles[(n - 1) / shares];
}

Tile vector_tile_for(int n) {
#ifdef __x86_64__
  const InstructionSet set = instruction_set_in_use();
  if (set == InstructionSet::avx512) return tile_for<Avx512>(n);
  if (set == InstructionSet::avx2) return tile_for<Avx2>(n);
#endif
  return tile_for<Portable>(n);
}

}  // namespace

Tile choose_tile(int m, int n, bool adjacent_rows) {
  if (const Tile tile = vector_tile_for(n); adjacent_rows && tile.rows <= m) return tile;
  if (const Tile tile = tile_for<Scalar>(n); tile.rows <= m) return tile;
  return tile_for<OneRow>(n);
}

}  // namespace dmd
