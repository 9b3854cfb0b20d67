// The one file that knows the host. It is compiled once for each plug-in, with GATEWAY naming the
// gateway. Unqualified mx and mex names are the host's here; ours are in the namespace dmd.

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <vector>

#include "mex/gateways.hpp"
#include "mex/host.hpp"

// After our own headers, because it defines some of our names as macros.
#include <mex.h>
#undef mxCreateFull

namespace {

template <typename Element>
dmd::OwnedMatrix as_doubles(const mxArray* array) {
  dmd::OwnedMatrix matrix(dmd::mxCreateFull(static_cast<std::ptrdiff_t>(mxGetM(array)),
                                            static_cast<std::ptrdiff_t>(mxGetN(array)), 0));
  std::copy_n(static_cast<const Element*>(mxGetData(array)), mxGetNumberOfElements(array),
              matrix->real);
  return matrix;
}

/// Stands for an argument that is no matrix of real numbers. Refusing it is the gateway's affair,
/// which looks at the argument counts first.
dmd::OwnedMatrix foreign(const char* kind) {
  dmd::OwnedMatrix matrix(dmd::mxCreateFull(0, 0, 0));
  matrix->foreign_kind = kind;
  return matrix;
}

dmd::OwnedMatrix from_host(const mxArray* array) try {
  if (mxIsComplex(array)) return foreign("complex");
  if (mxIsSparse(array)) return foreign("sparse");
  if (mxGetNumberOfDimensions(array) > 2) return foreign("of more than two dimensions");
  // clang-format off
  switch (mxGetClassID(array)) {
    case mxDOUBLE_CLASS:  return as_doubles<double>(array);
    case mxSINGLE_CLASS:  return as_doubles<float>(array);
    case mxLOGICAL_CLASS: return as_doubles<mxLogical>(array);
    case mxINT8_CLASS:    return as_doubles<std::int8_t>(array);
    case mxUINT8_CLASS:   return as_doubles<std::uint8_t>(array);
    case mxINT16_CLASS:   return as_doubles<std::int16_t>(array);
    case mxUINT16_CLASS:  return as_doubles<std::uint16_t>(array);
    case mxINT32_CLASS:   return as_doubles<std::int32_t>(array);
    case mxUINT32_CLASS:  return as_doubles<std::uint32_t>(array);
    case mxINT64_CLASS:   return as_doubles<std::int64_t>(array);
    case mxUINT64_CLASS:  return as_doubles<std::uint64_t>(array);
    case mxCHAR_CLASS:    return foreign("text");
    case mxCELL_CLASS:    return foreign("a cell");
    case mxSTRUCT_CLASS:  return foreign("a struct");
    default:              return foreign("not numeric");
  }
  // clang-format on
} catch (const std::bad_alloc&) {
  return foreign("too large for the memory");
}

mxArray* to_host(const dmd::Matrix& matrix) {
  mxArray* array = mxCreateDoubleMatrix(matrix.rows, matrix.columns, mxREAL);
  std::copy_n(matrix.real, matrix.rows * matrix.columns, mxGetPr(array));
  return array;
}

void call_gateway(int nlhs, mxArray** plhs, int nrhs, const mxArray** prhs) {
  std::vector<dmd::OwnedMatrix> owners;
  std::vector<const dmd::Matrix*> inputs(nrhs);
  for (int k = 0; k < nrhs; ++k) inputs[k] = owners.emplace_back(from_host(prhs[k])).get();

  std::array<dmd::Matrix*, 2> results{};
  dmd::mex::GATEWAY(nlhs, results.data(), nrhs, inputs.data());
  const dmd::OwnedMatrix first(results[0]);
  const dmd::OwnedMatrix second(results[1]);
  plhs[0] = to_host(*first);
  plhs[1] = to_host(*second);
}

}  // namespace

void dmd::mex::print_in_host(const char* text) {
  ::mexPrintf("%s", text);
}

void dmd::mex::mexWarnMsgTxt(const char* message) {
  ::mexWarnMsgTxt(message);
}

extern "C" [[gnu::visibility("default")]] void mexFunction(int nlhs, mxArray* plhs[], int nrhs,
                                                           const mxArray* prhs[]) {
  const auto failure = dmd::mex::failure_of([&] { call_gateway(nlhs, plhs, nrhs, prhs); });
  if (failure) mexErrMsgTxt(failure->data());
}
