#pragma once

#include "core/platform/matrix.hpp"

namespace dmd::mex {

/// Checks the nrhs inputs, computes, and puts the two outputs into plhs, for the caller to own. The
/// inputs are only read. A call that fails throws and leaves plhs alone; see failure_of().
using Gateway = void(int nlhs, Matrix** plhs, int nrhs, const Matrix* const* prhs);

Gateway velmo_gateway;       ///< [theta, evecs] = velmo(X, M1, I, p, N, s)
Gateway prolate_gateway;     ///< [theta, evecs] = prolate(X, M1, I, p, N, s, w)
Gateway dpsstart_gateway;    ///< [X, M1] = dpsstart(n, p, I, w)
Gateway velmostart_gateway;  ///< [X, M1] = velmostart(n, p, I)

}  // namespace dmd::mex
