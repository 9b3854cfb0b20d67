#include "core/solver/projection.hpp"

#include <utility>

#include "core/dense/allocation.hpp"
#include "core/dense/kernels.hpp"
#include "core/dense/products.hpp"
#include "core/platform/c06fpf.hpp"

namespace dmd {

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

}  // namespace dmd
