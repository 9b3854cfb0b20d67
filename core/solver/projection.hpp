#pragma once

#include <cstddef>
#include <functional>

namespace dmd {

/// The N x n block Z whose small matrix is wanted.
struct Columns {
  enum class Role { start_block, new_block, basis };

  Role role;
  const double* Z;
  const double* AZ;  ///< A·Z, if the projection needs the image
  int N;
  int n;
  double* buffer;   ///< N x n scratch, touched only by by_c06fpf()
  double* scratch;  ///< likewise
};

/// Forms the n x n matrix G that stands for ZᵀAZ.
struct Projection {
  std::function<void(double* G, const Columns& columns)> form;
  bool needs_image = false;
};

/// The discrete Fourier transforms of the n columns of an N x n block, wherever they are stored.
struct Spectrum {
  /// The real or the imaginary parts.
  struct Component {
    const double* origin;
    std::ptrdiff_t column_step;
    std::ptrdiff_t bin_step;

    double operator()(int column, int bin) const {
      return origin[column * column_step + bin * bin_step];
    }
  };

  /// As c06fpf_ leaves it: interleaved and scaled by 1/sqrt(N). There is no im(c, 0).
  static Spectrum hermitian(const double* H, int N, int n);

  /// As the engine gives it: unscaled N x n arrays. Pi is null if all imaginary parts are zero.
  static Spectrum separate(const double* Pr, const double* Pi, int N, int n);

  /// The real part of conj(term m of column i)·(term m of column j).
  double product(int i, int j, int m) const { return re(i, m) * re(j, m) + im(i, m) * im(j, m); }

  Component re;
  Component im;
  int N;
  int n;
  bool scaled;
};

/// Forms a family's n x n Gram matrix from a spectrum. The weights do not enter.
using Gram = std::function<void(double* G, const Spectrum& spectrum)>;

/// G(i,j) = G(j,i) = entry(i,j), which is asked once for each i ≤ j.
template <typename Entry>
void fill_symmetric(double* G, int n, Entry entry) {
  for (int j = 0; j < n; ++j)
    for (int i = 0; i <= j; ++i) G[i + j * n] = G[j + i * n] = entry(i, j);
}

/// ZᵀAZ itself.
Projection by_operator();

/// The Gram matrix of the transform that c06fpf_ gives.
Projection by_c06fpf(Gram gram);

/// The Gram matrix of the transform that the engine gives. Throws Failure if none comes back.
Projection by_engine(Gram gram);

}  // namespace dmd
