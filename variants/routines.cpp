/*
 * Binds the library's routine references to templates instantiated on the builder functions below.
 * Each builder returns a bundle of settings, and a driver's bundle contains a Lanczos one. The two
 * minimum-bias pairs share a Gram matrix and differ in the transform behind it.
 */
#include "core/functions.hpp"
#include "core/solver/argument_lists.hpp"
#include "core/solver/methods.hpp"
#include "variants/minimum_bias.hpp"

namespace dmd {
namespace {

LanczosMethod lnc1fftvelmo_method() {
  return {by_c06fpf(minimum_bias), "Y1 nag is\n"};
}

DriverMethod egnfftnagvelmo_method() {
  return {lnc1fftvelmo_method(), one_pass};
}

LanczosMethod lanczos1fftvelmo_method() {
  return {by_engine(minimum_bias), "Y1 matlab is\n"};
}

DriverMethod eigenfftvelmo_method() {
  return {lanczos1fftvelmo_method(), one_pass};
}

// Copies the stock method and overrides two fields, so later changes to eigen_method carry over
// here.
DriverMethod velmosolve_eigen_method() {
  DriverMethod method = eigen_method();
  method.stopping = one_pass;
  method.basis_title = "lanczos Xl in eigen is\n";
  return method;
}

// Only the Lanczos part depends on w.
DriverMethod dpsdense_eigenfft_method(double w) {
  return {.lanczos = lanczos1fft_method(w),
          .stopping = seven_passes,
          .projected_title = "T in the eigenfft is\n"};
}

}  // namespace

// constinit rejects any binding that needs run-time initialization, so static initializers
// elsewhere can use these references.
constinit Lanczos& lnc1fftvelmo = lanczos_routine<lnc1fftvelmo_method>;
constinit Driver& egnfftnagvelmo = driver_routine<egnfftnagvelmo_method>;
constinit Lanczos& lanczos1fftvelmo = lanczos_routine<lanczos1fftvelmo_method>;
constinit Driver& eigenfftvelmo = driver_routine<eigenfftvelmo_method>;
constinit Driver& velmosolve::eigen = driver_routine<velmosolve_eigen_method>;
constinit BandLanczos& dpsdense::lanczos1fft = lanczos_routine<lanczos1fft_method>;
constinit BandDriver& dpsdense::eigenfft = driver_routine<dpsdense_eigenfft_method>;

}  // namespace dmd
