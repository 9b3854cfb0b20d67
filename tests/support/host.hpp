#pragma once

// A host for the gateways that needs no interpreter. It prints on the standard streams.

#include "mex/gateways.hpp"
#include "tests/support/definitions.hpp"

namespace dmd::test {

struct Argument {
  Argument(double scalar) : value(1, 1, scalar) {}
  Argument(int scalar) : value(1, 1, scalar) {}
  Argument(const Vector& column) : value(static_cast<int>(column.size()), 1, column) {}
  Argument(Dense matrix) : value(std::move(matrix)) {}
  Argument(const char* foreign_kind) : value(0, 0), foreign_kind(foreign_kind) {}

  Dense value;
  const char* foreign_kind = nullptr;
};

struct Reply {
  std::string error;
  std::vector<Dense> outputs;
};

/// Also checks that the inputs stay as they were, and that a failed call leaves no output.
Reply call(mex::Gateway& gateway, const std::vector<Argument>& arguments, int output_count = 2);

/// X, M1, I, p, N, s and, for the prolate family, w.
std::vector<Argument> solver_arguments(const Problem& problem, bool prolate);

}  // namespace dmd::test
