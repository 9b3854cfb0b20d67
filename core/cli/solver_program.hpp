#pragma once

#include <variant>

#include "core/solver/routines.hpp"

namespace dmd {

/// What sets one solver program apart from the others.
struct SolverProgram {
  const char* name;
  std::variant<Driver*, BandDriver*> driver;
  bool asks_bandwidth = false;  ///< only a BandDriver uses the answer
  bool leaves_weights_out = false;
  bool prints_results = false;
};

/// Holds the dialogue, reads the three input files, calls the driver and writes the eigenvalue and
/// eigenvector files. Returns the exit status.
int run_solver(const SolverProgram& program);

}  // namespace dmd
