#include "guess/start.hpp"

#include <array>
#include <cmath>

#include "core/dense/orthonormal.hpp"
#include "core/functions.hpp"

namespace dmd {
namespace {

// Neither is the nearest double to what it stands for. The bits of every result rest on them.
constexpr double pi = 3.14159265358979;
constexpr double eleven_twelfths = 0.91666666666667;

}  // namespace

void sine_basis(double* Q, int N, int p) {
  const double angle = pi / (N + 1.0);
  const double scale = std::sqrt(2.0 / (N + 1.0));
  for (int k = 0; k < p; ++k)
    for (int i = 0; i < N; ++i)
      column(Q, N, k)[i] = scale * std::sin((i + 1.0) * (k + 1.0) * angle);
}

void start_block(double* X, const double* I, int N, int p, Cholesky& factorise) {
  const Owned<double> Xnull(dmalloc(N * p));
  const Owned<double> T(dmalloc(p * p));
  sine_basis(X, N, p);
  dmult(Xnull.get(), I, X, N, p);
  transmult(T.get(), Xnull.get(), Xnull.get(), N, p, p);
  factorise(T.get(), p);

  const int job = 11;  // The inverse of an upper triangle.
  std::array<double, 2> det{};
  int info = 0;  // A singular factor shows in X, where it is repaired.
  dtrdi_(T.get(), &p, &p, det.data(), &job, &info);
  mult(X, Xnull.get(), T.get(), N, p, p);
  make_sound(X, I, N, p);
}

void prolate_row(double* M1, int N, double w) {
  M1[0] = w * 2.0;
  for (int k = 1; k < N; ++k) M1[k] = std::sin(2.0 * k * w * pi) / (k * pi);
}

void minimum_bias_row(double* M1, int N) {
  M1[0] = eleven_twelfths;
  for (int k = 1; k < N; ++k) M1[k] = (k % 2 == 1 ? 1.0 : -1.0) / (2.0 * pi * pi * k * k);
}

}  // namespace dmd
