#pragma once

// Independent answers: the definitions in plain loops, and LAPACK's dense symmetric solver.

#include <complex>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/platform/matrix.hpp"
#include "gmock/gmock.h"

namespace dmd::test {

using Vector = std::vector<double>;

/// A column-major matrix whose storage has exactly its size, so that the sanitizers see overruns.
struct Dense {
  Dense(int m, int n, double fill = 0.0) : m(m), n(n), values(std::size_t(m) * n, fill) {}
  Dense(int m, int n, Vector values) : m(m), n(n), values(std::move(values)) {}

  double& operator()(int r, int c) { return values.at(r + std::size_t(m) * c); }
  double operator()(int r, int c) const { return values.at(r + std::size_t(m) * c); }
  double* data() { return values.data(); }
  const double* data() const { return values.data(); }

  int m;
  int n;
  Vector values;
};

Dense tabulate(int m, int n, const std::function<double(int, int)>& element);
Dense random_matrix(int m, int n);
Dense unit_vectors(int m, int n);
Dense transposed(const Dense& A);
Dense diagonal(const Vector& v);
Dense toeplitz(const Vector& row);
Dense first_columns(const Dense& A, int n);
Dense real_parts(const Matrix* A);
Dense operator-(const Dense& A, const Dense& B);
/// Each element is summed from 0.0 in increasing index.
Dense operator*(const Dense& A, const Dense& B);

/// The largest difference between corresponding elements; infinite if one is a NaN.
double distance(const Vector& a, const Vector& b);
double distance_from_orthonormal(const Dense& X);
Vector rounded_to_single(Vector values);
testing::AssertionResult same_bits(const Vector& a, const Vector& b);

/// The unscaled transform of column c at bin m, by its sum.
std::complex<double> dft(const Dense& Z, int c, int m);

/// What printmat makes of a matrix.
std::string printed(const Dense& A);

using Gaps = std::vector<std::pair<int, int>>;

/// Weights of 1, with 0 from the first to the last index of each gap.
Vector weights(int N, const Gaps& gaps = {});

struct Problem {
  /// The prolate problem, with the start block of the guess programs.
  Problem(Vector weights, int p, int s, double w);

  /// N = 256 with two gaps, p = 4, w = 1/64.
  static Problem example(int s);

  Problem with_minimum_bias_row() const;

  int d() const { return (s + 1) * p; }
  Dense image(const Dense& Z) const;

  Vector I;
  int N;
  int p;
  int s;
  double w;
  Vector M1;
  Dense X;
};

struct Eigenpairs {
  Vector theta;
  Dense V;
};

/// Equal up to rounding and the sign of each vector.
void expect_alike(const Eigenpairs& a, const Eigenpairs& b);

/// The p largest eigenvalues of the formed matrix.
Vector true_values(const Problem& problem);

/// Finite, orthonormal to 1e-9, and zero wherever the weight is zero.
void expect_sound(const Dense& X, const Vector& I);

/// The values to 1e-12, the residual, and expect_sound(): each alone can miss a fault.
void expect_solves(const Problem& problem, const Eigenpairs& pairs, double residual_bound = 1e-11);

using SmallMatrix = std::function<Dense(const Dense& Z)>;

/// The recurrence, and one pass, operation for operation and without any repair.
Dense plain_basis(const Problem& problem, const SmallMatrix& small);
Eigenpairs plain_pass(const Problem& problem, const SmallMatrix& small);

struct Streams {
  std::string out;
  std::string err;
};
Streams capture(const std::function<void()>& action);

int occurrences(const std::string& text, const std::string& piece);

}  // namespace dmd::test
