#pragma once

// Each template here turns a long argument list into the structs and runs the one algorithm. Its
// parameter `method` is a function that makes a routine's choices, from the bandwidth if there is
// one; binding it to a name of routines.hpp makes the routine.

#include "core/dense/allocation.hpp"
#include "core/solver/passes.hpp"
#include "core/solver/routines.hpp"

namespace dmd {

template <auto& method, typename... Bandwidth>
void lanczos_routine(double* XLe, const double* Xnull, const double* M1, const double* I, int N,
                     int p, int s, double* Y1l, double* Yl, double* /*Y2l*/, double* R1l,
                     double* /*X2l*/, double* /*Xtemp1l*/, double* /*Xtemp2l*/, double* Bl,
                     double* U1l, double* /*T1l*/, double* /*T2l*/, double* /*TTl*/, double* templ,
                     Bandwidth... w) {
  const Owned<double> Hl(dmalloc(s * p * p));
  block_lanczos({XLe, Xnull, {M1, I, N}, p, s, {Y1l, Yl, R1l, Bl, U1l, templ, Hl.get()}},
                method(w...));
}

template <auto& method, typename... Bandwidth>
void driver_routine(double* theta, double* Xnull, const double* M1, const double* I, int p, int N,
                    int s, double* /*Y1l*/, double* Yl, double* /*Y2l*/, double* R1l,
                    double* /*X2l*/, double* /*Xtemp1l*/, double* /*Xtemp2l*/, double* Bl,
                    double* U1l, double* /*T1l*/, double* /*T2l*/, double* /*TTl*/, double* templ,
                    double* XLe, double* Tbare, double* Tbar1e, double* /*tempe*/, double* Te,
                    double* /*newTe*/, double* /*Re*/, double* /*R0e*/, double* /*R1e*/,
                    double* /*Rpe*/, double* Se, double* Spe, int* index, double* evals,
                    double* wie, int lwork, double* worke, double* evects, int* bwork,
                    Bandwidth... w) {
  // Both are large enough, and idle during the recurrence. Memory left untouched costs no time.
  double* Y1l = Tbare;
  double* Hl = Se;
  run_passes({.theta = theta,
              .V = Xnull,
              .lanczos = {XLe, Xnull, {M1, I, N}, p, s, {Y1l, Yl, R1l, Bl, U1l, templ, Hl}},
              .work = {Tbare, Tbar1e, Te, Spe, index, evals, evects},
              .schur = schur_by_dgees({wie, worke, lwork, bwork})},
             method(w...));
}

}  // namespace dmd
