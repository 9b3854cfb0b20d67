#pragma once

// The choices of the library's routines, for the variants that start from them.

#include "core/solver/passes.hpp"

namespace dmd {

DriverMethod eigen_method();
LanczosMethod lanczos1fft_method(double w);

}  // namespace dmd
