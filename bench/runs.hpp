#pragma once

// Whole runs of the real programs, on files in the current directory.

#include <string>

namespace dmd::bench {

/// Writes the weights, with two gaps, and from them a family's start block and row, and a solver's
/// answers. The prolate band has four bins.
void prepare_problem(bool prolate, int N, int p, int s);

/// Runs a program, given by its path below the build directory, on the prepared answers. Returns
/// its peak resident memory in megabytes, and throws Failure if it fails.
double run_program(const std::string& program);

/// How many passes the latest run made.
int passes_made();

}  // namespace dmd::bench
