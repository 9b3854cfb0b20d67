/*
 * Holds the many work arrays and passes them in the order that each kind of routine expects. The
 * constructor copies the problem and sizes the arrays from N, p and d = (s + 1) * p. The call
 * methods take the bandwidth as an optional pack, so the same code serves routines with and
 * without one. The arrays are filled with NaN just once, so a second call on the same object sees
 * what the first one left.
 */
#pragma once

#include <cmath>
#include <map>
#include <string>

#include "tests/support/definitions.hpp"

namespace dmd::test {

/// Calls the routines through their long argument lists. Each work array has exactly its documented
/// size and starts as NaN, so that an overrun shows, as does reading what was never written.
class Workspace {
 public:
  explicit Workspace(const Problem& problem)
      : pairs{Vector(problem.p, NAN), problem.X},
        problem_(problem),
        index_(problem.d()),
        bwork_(problem.d()) {
    const int N = problem.N;
    const int p = problem.p;
    const int d = problem.d();
    add({"Y1l", "Y2l", "R1l", "X2l", "Xtemp1l", "Xtemp2l", "U1l", "T1l", "T2l", "TTl", "Rpe"}, N,
        p);
    add({"XLe", "Tbare", "Tbar1e", "Re", "R0e", "R1e"}, N, d);
    add({"Te", "newTe", "Se", "evects"}, d, d);
    add({"Yl", "Bl", "Ptl"}, p, p);
    // One block fewer than d: with p = 4 and s = 2, d is 12 and Ql has 8 columns. For s = 0 it is
    // empty.
    add({"Ql"}, N, d - p);
    add({"Hl", "Htl"}, d - p, p);
    add({"templ", "tempe"}, N, 1);
    add({"evals", "wie"}, d, 1);
    add({"Spe"}, d, p);
    add({"worke"}, d, 3);
  }

  const Dense& operator[](const std::string& name) const { return arrays_.at(name); }

  template <typename Routine, typename... Bandwidth>
  Streams lanczos(Routine& routine, Bandwidth... w) {
    const Problem& q = problem_;
    return capture([&] {
      // The arguments match by position alone and many share a type, so a swapped pair would still
      // compile.
      routine(a("XLe"), q.X.data(), q.M1.data(), q.I.data(), q.N, q.p, q.s, a("Y1l"), a("Yl"),
              a("Y2l"), a("R1l"), a("X2l"), a("Xtemp1l"), a("Xtemp2l"), a("Bl"), a("U1l"), a("T1l"),
              a("T2l"), a("TTl"), a("templ"), w...);
    });
  }

  template <typename Routine, typename... Bandwidth>
  Streams mex_lanczos(Routine& routine, Bandwidth... w) {
    const Problem& q = problem_;
    return capture([&] {
      routine(a("XLe"), q.X.data(), q.M1.data(), q.I.data(), q.N, q.p, q.s, w..., a("Y1l"), a("Yl"),
              a("Y2l"), a("R1l"), a("X2l"), a("Xtemp1l"), a("Xtemp2l"), a("Bl"), a("U1l"), a("T1l"),
              a("T2l"), a("TTl"), a("templ"), a("Ptl"), a("Ql"), a("Hl"), a("Htl"));
    });
  }

  /// Starts from `pairs`, and leaves the results there.
  template <typename Routine, typename... Bandwidth>
  Streams drive(Routine& routine, Bandwidth... w) {
    return capture([&] { drive_aloud(routine, w...); });
  }

  // Leaves the streams alone. A caller already inside capture() needs this one, as GoogleTest
  // allows one capture of a stream at a time.
  template <typename Routine, typename... Bandwidth>
  void drive_aloud(Routine& routine, Bandwidth... w) {
    const Problem& q = problem_;
    routine(pairs.theta.data(), pairs.V.data(), q.M1.data(), q.I.data(), q.p, q.N, q.s, a("Y1l"),
            a("Yl"), a("Y2l"), a("R1l"), a("X2l"), a("Xtemp1l"), a("Xtemp2l"), a("Bl"), a("U1l"),
            a("T1l"), a("T2l"), a("TTl"), a("templ"), a("XLe"), a("Tbare"), a("Tbar1e"), a("tempe"),
            a("Te"), a("newTe"), a("Re"), a("R0e"), a("R1e"), a("Rpe"), a("Se"), a("Spe"),
            index_.data(), a("evals"), a("wie"), 3 * q.d(), a("worke"), a("evects"), bwork_.data(),
            w...);
  }

  Eigenpairs pairs;

 private:
  void add(std::initializer_list<const char*> names, int m, int n) {
    // emplace ignores a name that is already present, so a repeated name would keep its first
    // size.
    for (const char* name : names) arrays_.emplace(name, Dense(m, n, NAN));
  }
  double* a(const char* name) { return arrays_.at(name).data(); }

  Problem problem_;
  std::map<std::string, Dense> arrays_;
  std::vector<int> index_;
  std::vector<int> bwork_;
};

}  // namespace dmd::test
