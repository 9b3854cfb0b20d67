#include "mex/gateways.hpp"

#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/dense/allocation.hpp"
#include "core/solver/checks.hpp"
#include "mex/host.hpp"
#include "mex/routines.hpp"

namespace dmd::mex {
namespace {

using Outputs = std::pair<OwnedMatrix, OwnedMatrix>;

/// The inputs of a call, with the names by which messages know them.
struct Inputs {
  std::vector<const char*> names;
  const Matrix* const* values;

  const Matrix* operator[](int position) const { return values[position]; }

  /// Such as "n, p, I".
  std::string list() const {
    std::string joined;
    for (const char* name : names) joined += text(joined.empty() ? "" : ", ", name);
    return joined;
  }

  void check_kinds() const {
    for (std::size_t k = 0; k < names.size(); ++k) {
      const char* kind = mxGetPi(values[k]) != nullptr ? "complex" : values[k]->foreign_kind;
      if (kind != nullptr)
        throw BadInput(text("the argument ", names[k], " is ", kind),
                       text(names[k], " must be real, full and of at most two dimensions"));
    }
  }

  double scalar(int position) const {
    const Matrix* value = values[position];
    const bool empty = mxGetM(value) == 0 || mxGetN(value) == 0;
    if (empty || !std::isfinite(mxGetScalar(value)))
      throw BadInput(text("the value of ", names[position], " is ",
                          empty ? "empty" : text(mxGetScalar(value))),
                     text(names[position], " must be a finite number"));
    return mxGetScalar(value);
  }

  /// Truncated toward zero.
  int size(int position) const {
    const double whole = std::trunc(scalar(position));
    if (whole < INT_MIN || whole > INT_MAX)
      throw BadInput(text("the value of ", names[position], " is ", whole),
                     text(names[position], " must be within the 32-bit range"));
    return static_cast<int>(whole);
  }
};

bool has_shape(const Matrix* matrix, int rows, int columns) {
  return mxGetM(matrix) == rows && mxGetN(matrix) == columns;
}

template <typename T = double>
Temporary<T> zeros(int count) {
  return Temporary<T>(static_cast<T*>(mxCalloc(count, sizeof(T))));
}

void check_solver_shapes(const Inputs& in, int N, int p) {
  if (!has_shape(in[0], N, p))
    throw BadInput("the dimensions of X do not match", "X is of dimension N-by-p");
  // These two messages list w for velmo too, and callers may match on them.
  for (const int k : {1, 2})
    if (!has_shape(in[k], N, 1))
      mexErrMsgTxt(text("The dimensions of ", in.names[k],
                        " do not match:  (X, M1, I, p, N, s, w) where ", in.names[k],
                        " is of dimension N-by-1"));
}

template <typename... Bandwidth>
Outputs call_solver(auto& routine, const double* X, const double* M1, const double* I, int p, int N,
                    int s, Bandwidth... w) {
  const int d = (s + 1) * p;
  Outputs outputs{OwnedMatrix(mxCreateFull(p, 1, 0)), OwnedMatrix(mxCreateFull(N, p, 0))};
  double* theta = mxGetPr(outputs.first.get());
  double* evecs = mxGetPr(outputs.second.get());
  routine(theta, evecs, X, M1, I, p, N, s, w...,
          /*Y1l=*/zeros(N * p), /*Yl=*/zeros(p * p), /*Y2l=*/zeros(N * p), /*R1l=*/zeros(N * p),
          /*X2l=*/zeros(N * p), /*Xtemp1l=*/zeros(N * p), /*Xtemp2l=*/zeros(N * p),
          /*Bl=*/zeros(p * p), /*U1l=*/zeros(N * p), /*T1l=*/zeros(N * p), /*T2l=*/zeros(N * p),
          /*TTl=*/zeros(N * p), /*templ=*/zeros(N), /*XLe=*/zeros(N * d), /*Ptl=*/zeros(p * p),
          /*Ql=*/zeros(N * s * p), /*Hl=*/zeros(s * p * p), /*Htl=*/zeros(s * p * p),
          /*Tbare=*/zeros(N * d), /*Tbar1e=*/zeros(N * d), /*tempe=*/zeros(N), /*Te=*/zeros(d * d),
          /*newTe=*/zeros(d * d), /*Re=*/zeros(N * d), /*R0e=*/zeros(N * d), /*R1e=*/zeros(N * d),
          /*Rpe=*/zeros(N * d), /*Se=*/zeros(d * d), /*Spe=*/zeros(d * p), /*Spte=*/zeros(d * p),
          /*index=*/zeros<int>(d), /*evals=*/zeros(d), /*te=*/zeros(d * d), /*ue=*/zeros(d * d));
  check_eigenpairs(theta, evecs, N, p);
  return outputs;
}

template <typename... Bandwidth>
Outputs solve(auto& routine, const Inputs& in, Bandwidth... w) {
  const int p = in.size(3);
  const int N = in.size(4);
  const int s = in.size(5);
  check_solver_shapes(in, N, p);

  const double* M1 = mxGetPr(in[1]);
  const double* I = mxGetPr(in[2]);
  check_at_least("N", N, 1);
  check_at_least("p", p, 1);
  check_at_least("s", s, 0);
  check_basis_counts(N, p, s);
  check_finite("X", mxGetPr(in[0]), N * p);
  check_finite("M1", M1, N);
  check_finite("I", I, N);
  check_basis_fits("I", I, N, p, s);
  (check_bin_count(w, N), ...);
  const OwnedMatrix X = matrix_of(N, p, mxGetPr(in[0]));
  accept_start_block("X", mxGetPr(X.get()), I, N, p);

  if (const auto warning = weight_warning("I", I, N)) mexWarnMsgTxt((*warning + ".").c_str());
  return call_solver(routine, mxGetPr(X.get()), M1, I, p, N, s, w...);
}

template <typename... Bandwidth>
Outputs start(auto& routine, const Inputs& in, Bandwidth... w) {
  const int n = in.size(0);
  const int p = in.size(1);
  if (!has_shape(in[2], n, 1))
    mexErrMsgTxt("Arguments to the function are: " + in.list() + " - where I is an n-by-1 vector");

  const double* I = mxGetPr(in[2]);
  check_at_least("n", n, 1);
  check_at_least("p", p, 1);
  check_block_counts(n, p);
  check_finite("I", I, n);
  check_block_fits("I", I, n, p);

  Outputs outputs{OwnedMatrix(mxCreateFull(n, p, 0)), OwnedMatrix(mxCreateFull(n, 1, 0))};
  double* M1 = mxGetPr(outputs.second.get());
  routine(mxGetPr(outputs.first.get()), M1, n, p, I, w..., zeros(n * p), zeros(n * p));
  check_result("the row of M", M1, n);
  return outputs;
}

/// What all gateways do around their computation. `count` is the number of inputs, as a word.
template <typename Compute>
void serve(int nlhs, Matrix** plhs, int nrhs, const char* count, const Inputs& in,
           Compute compute) {
  if (std::cmp_not_equal(nrhs, in.names.size()))
    mexErrMsgTxt(text(count, " input arguments required."));
  if (nlhs != 2) mexErrMsgTxt("Two output arguments required.");
  try {
    in.check_kinds();
    Outputs outputs = compute();
    plhs[0] = outputs.first.release();
    plhs[1] = outputs.second.release();
  } catch (const BadInput& bad) {
    mexErrMsgTxt(text(capitalised(bad.fault()), ":  (", in.list(), ") where ", bad.expected()));
  }
}

}  // namespace

void velmo_gateway(int nlhs, Matrix** plhs, int nrhs, const Matrix* const* prhs) {
  const Inputs in{{"X", "M1", "I", "p", "N", "s"}, prhs};
  serve(nlhs, plhs, nrhs, "Six", in, [&] { return solve(velmo, in); });
}

void prolate_gateway(int nlhs, Matrix** plhs, int nrhs, const Matrix* const* prhs) {
  const Inputs in{{"X", "M1", "I", "p", "N", "s", "w"}, prhs};
  serve(nlhs, plhs, nrhs, "Seven", in, [&] { return solve(prolate, in, in.scalar(6)); });
}

void dpsstart_gateway(int nlhs, Matrix** plhs, int nrhs, const Matrix* const* prhs) {
  const Inputs in{{"n", "p", "I", "w"}, prhs};
  serve(nlhs, plhs, nrhs, "Four", in, [&] { return start(dpsstart, in, in.scalar(3)); });
}

void velmostart_gateway(int nlhs, Matrix** plhs, int nrhs, const Matrix* const* prhs) {
  const Inputs in{{"n", "p", "I"}, prhs};
  serve(nlhs, plhs, nrhs, "Three", in, [&] { return start(velmostart, in); });
}

}  // namespace dmd::mex
