#include "core/solver/projection.hpp"

#include <utility>

#include "core/dense/allocation.hpp"
#include "core/dense/kernels.hpp"
#include "core/dense/products.hpp"
#include "core/platform/c06fpf.hpp"
#include "core/platform/exchange.hpp"
#include "core/platform/failure.hpp"

namespace dmd {
namespace {

Request transform_request(Columns::Role role) {
  constexpr const char* refusal = "\nCan't open MATLAB engine";
  if (role == Columns::Role::start_block) return {command::fft_into_d, {"d"}, refusal};
  if (role == Columns::Role::new_block) return {command::fft_into_e, {"e"}, refusal};
  return {command::fft_into_D, {"D"}, refusal};
}

}  // namespace

Spectrum Spectrum::hermitian(const double* H, int N, int n) {
  return {.re = {H, 1, n}, .im = {column(H, n, N), 1, -n}, .N = N, .n = n, .scaled = true};
}

Spectrum Spectrum::separate(const double* Pr, const double* Pi, int N, int n) {
  static constexpr double zero = 0.0;
  const Component im = Pi != nullptr ? Component{Pi, N, 1} : Component{&zero, 0, 0};
  return {.re = {Pr, N, 1}, .im = im, .N = N, .n = n, .scaled = false};
}

Projection by_operator() {
  return {.form = [](double* G, const Columns& c) { transmult(G, c.Z, c.AZ, c.N, c.n, c.n); },
          .needs_image = true};
}

Projection by_c06fpf(Gram gram) {
  return {.form = [gram = std::move(gram)](double* G, const Columns& c) {
    const Owned<double> trig(dmalloc(2 * c.N));
    int ifail = c.role == Columns::Role::basis ? 1 : 0;
    transp(c.buffer, c.Z, c.N, c.n);
    c06fpf_(&c.n, &c.N, c.buffer, "i", trig.get(), c.scratch, &ifail);
    gram(G, Spectrum::hermitian(c.buffer, c.N, c.n));
  }};
}

Projection by_engine(Gram gram) {
  return {.form = [gram = std::move(gram)](double* G, const Columns& c) {
    const auto results = engine_exchange(transform_request(c.role), c.Z, c.N, c.n);
    if (results.empty()) throw Failure("the engine returned no Fourier transform");
    const Matrix* transform = results[0].get();
    gram(G, Spectrum::separate(mxGetPr(transform), mxGetPi(transform), c.N, c.n));
  }};
}

}  // namespace dmd
