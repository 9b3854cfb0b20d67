#pragma once

#include <complex>
#include <cstddef>
#include <memory>
#include <span>

struct fftw_plan_s;

namespace dmd {

/// The unscaled discrete Fourier transform of real sequences of length N ≥ 1, in O(N log N).
/// The same sequence gives the same bits on every run.
class RealTransform {
 public:
  explicit RealTransform(int N);

  int length() const { return N_; }

  /// Terms 0 … N/2 of the transform of x[0], x[stride], …; term N-m is the conjugate of term m.
  /// They are valid until the next call.
  std::span<const std::complex<double>> operator()(const double* x, std::ptrdiff_t stride);

 private:
  struct Release {
    void operator()(void* array) const;
    void operator()(fftw_plan_s* plan) const;
  };

  int N_;
  std::unique_ptr<double[], Release> samples_;
  std::unique_ptr<std::complex<double>[], Release> terms_;
  std::unique_ptr<fftw_plan_s, Release> plan_;
};

}  // namespace dmd
