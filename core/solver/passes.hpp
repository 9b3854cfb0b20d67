#pragma once

#include <string>

#include "core/solver/rayleigh_ritz.hpp"

namespace dmd {

/// When a driver stops, and what it says about it.
struct Stopping {
  int pass_limit;
  /// Judges the Ritz pairs in evals and V, while theta still holds the values from before.
  bool (*converged)(const DriverCall& call);
  /// Speaks after each pass, counted from 1, once theta holds its values.
  void (*report)(const DriverCall& call, int pass, bool converged);
  /// Speaks if the last pass has not converged.
  void (*give_up)();
};

/// By the residuals; giving up is said on standard output.
extern const Stopping one_pass;

/// By the residuals; giving up is said on standard error.
extern const Stopping seven_passes;

/// By the change of the values, which are printed after each pass; gives up in silence.
extern const Stopping seven_passes_by_change;

/// The line that follows a pass.
std::string pass_line(int number);

/// What sets one driver apart from the others.
struct DriverMethod {
  LanczosMethod lanczos;  ///< its projection also forms Te
  Stopping stopping;
  const char* basis_title = nullptr;      ///< if there is one, XLe is printed under it
  const char* projected_title = nullptr;  ///< likewise Te
};

/// Repeats block Lanczos and the Rayleigh–Ritz step, each pass starting from the Ritz vectors of
/// the one before. theta and V hold the last pass's results, converged or not.
void run_passes(const DriverCall& call, const DriverMethod& method);

}  // namespace dmd
