#include "core/platform/fourier.hpp"

#include <fftw3.h>

#include <new>

#include "core/platform/failure.hpp"

namespace dmd {
namespace {

template <typename T>
T* aligned_array(std::size_t count) {
  void* array = fftw_malloc(count * sizeof(T));
  if (array == nullptr) throw std::bad_alloc();
  return static_cast<T*>(array);
}

/// FFTW aborts the process when its own tables and buffers do not fit, so it is asked for a plan
/// only once there has proved to be ample room. A large prime N takes the most.
void require_room_to_plan(std::size_t N) {
  fftw_free(aligned_array<double>(32 * N + 500'000));
}

}  // namespace

// A plan, and with it the rounding, would vary with timings and with the alignment of the arrays.
// So it is estimated, not measured, and works in arrays of its own.
RealTransform::RealTransform(int N)
    : N_(N),
      samples_(aligned_array<double>(N)),
      terms_(aligned_array<std::complex<double>>(N / 2 + 1)) {
  require_room_to_plan(N);
  plan_.reset(fftw_plan_dft_r2c_1d(N, samples_.get(), reinterpret_cast<fftw_complex*>(terms_.get()),
                                   FFTW_ESTIMATE));
  if (!plan_) throw Failure(text("no Fourier transform of length ", N, " could be planned"));
}

std::span<const std::complex<double>> RealTransform::operator()(const double* x,
                                                                std::ptrdiff_t stride) {
  for (int t = 0; t < N_; ++t) samples_[t] = x[t * stride];
  fftw_execute(plan_.get());
  return {terms_.get(), terms_.get() + N_ / 2 + 1};
}

void RealTransform::Release::operator()(void* array) const {
  fftw_free(array);
}

void RealTransform::Release::operator()(fftw_plan_s* plan) const {
  fftw_destroy_plan(plan);
}

}  // namespace dmd
