#include "core/solver/routines.hpp"

#include "core/solver/argument_lists.hpp"
#include "core/solver/band_limited.hpp"
#include "core/solver/methods.hpp"

namespace dmd {
namespace {

LanczosMethod lanczos1_method() {
  return {by_operator(), "Y in the lanczos1 is \n"};
}

DriverMethod eigenval_method() {
  return {lanczos1_method(), seven_passes_by_change};
}

LanczosMethod lncfftnag_method(double w) {
  return {by_c06fpf(band_limited(w))};
}

DriverMethod egnfftnag_method(double w) {
  return {lncfftnag_method(w), one_pass};
}

DriverMethod eigenfft_method(double w) {
  return {lanczos1fft_method(w), one_pass};
}

}  // namespace

LanczosMethod lanczos1fft_method(double w) {
  return {by_engine(band_limited(w))};
}

DriverMethod eigen_method() {
  return {.lanczos = lanczos1_method(),
          .stopping = seven_passes,
          .projected_title = "T in the eigen is\n"};
}

constinit Lanczos& lanczos1 = lanczos_routine<lanczos1_method>;
constinit Driver& eigen = driver_routine<eigen_method>;
constinit Driver& eigenval = driver_routine<eigenval_method>;
constinit BandLanczos& lncfftnag = lanczos_routine<lncfftnag_method>;
constinit BandDriver& egnfftnag = driver_routine<egnfftnag_method>;
constinit BandLanczos& lanczos1fft = lanczos_routine<lanczos1fft_method>;
constinit BandDriver& eigenfft = driver_routine<eigenfft_method>;

}  // namespace dmd
