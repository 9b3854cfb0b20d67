#pragma once

#include <vector>

#include "core/platform/engine.hpp"

namespace dmd {

/// One use of the engine.
struct Request {
  const char* command;
  std::vector<const char*> results;  ///< the variables to fetch, in order
  const char* refusal;               ///< what to say if no engine starts
};

/// Starts an engine, gives it the m x n block as "A", evaluates the command and closes the engine.
/// Returns all the results, or none if one does not come back.
/// If no engine starts, the refusal goes to standard error and the process ends with status -1.
std::vector<OwnedMatrix> engine_exchange(const Request& request, const double* block, int m, int n);

}  // namespace dmd
