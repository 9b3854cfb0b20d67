/*
 * Calls the four gateways as the host would and checks their outputs, printed lines and error
 * texts. Results are compared bit for bit with the library's one-pass drivers and Lanczos
 * routines, run in a Workspace of their own, and the start blocks with those of the example
 * problems. Other tests cover early stopping, the repair of poor start blocks, the order in which
 * bad arguments are refused, and a basis too large for memory. That last test lowers the limit of
 * the whole process for a while, so it must restore it.
 */
#include <sys/resource.h>

#include <cmath>

#include "core/functions.hpp"
#include "mex/routines.hpp"
#include "tests/support/host.hpp"
#include "tests/support/workspace.hpp"

/// AddressSanitizer's own limit on memory, as it cannot run in a limited address space.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
  // Lets an oversized request fail in the ordinary way instead of ending the program. The limit of
  // 2048 MB lies well below the basis that ReportStorageThatCannotBeHad asks for.
  return "allocator_may_return_null=1:max_allocation_size_mb=2048";
}

namespace dmd::test {
namespace {

using mex::dpsstart_gateway;
using mex::prolate_gateway;
using mex::velmo_gateway;
using mex::velmostart_gateway;
using testing::HasSubstr;

constexpr const char* four_passes_in_vain =
    "iteration number 1\niteration number 2\niteration number 3\niteration number 4\n"
    "did not converge in 3 steps\n";

struct Solution : Streams {
  Eigenpairs pairs;
};

// Expects the call to succeed. Output 0 holds the Ritz values and output 1 their vectors; at()
// throws if a failed call left none.
Solution solve(mex::Gateway& gateway, const std::vector<Argument>& arguments) {
  Reply reply;
  const Streams streams = capture([&] { reply = call(gateway, arguments); });
  EXPECT_EQ(reply.error, "");
  return {streams, {reply.outputs.at(0).values, reply.outputs.at(1)}};
}

template <typename Routine, typename Namesake, typename... Bandwidth>
void expect_namesakes_agree(Routine& routine, Namesake& namesake, const Problem& q,
                            Bandwidth... w) {
  // Each routine gets arrays of its own, so neither can profit from what the other wrote.
  Workspace ours(q);
  Workspace theirs(q);
  theirs.lanczos(namesake, w...);
  // The gateway's version must print nothing, whereas the output of its namesake is not checked.
  EXPECT_EQ(ours.mex_lanczos(routine, w...).out, "");
  for (const char* name : {"XLe", "Yl", "Bl"})
    EXPECT_TRUE(same_bits(ours[name].values, theirs[name].values)) << name;
}

TEST(MexLanczos, HasTheBitsOfItsNamesake) {
  for (const int s : {0, 1, 4}) {
    const Problem example = Problem::example(s);
    expect_namesakes_agree(mex::lanczos1fft, lanczos1fft, example, example.w);
    expect_namesakes_agree(mex::lanczos1fftvelmo, lanczos1fftvelmo,
                           example.with_minimum_bias_row());
  }
}

template <typename Routine, typename... Bandwidth>
void expect_four_passes(mex::Gateway& gateway, Routine& one_pass, const Problem& q,
                        Bandwidth... w) {
  Workspace by_hand(q);
  // Drives one workspace four times, so each pass goes on from the vectors that the last one left,
  // as inside the gateway.
  for (int pass = 1; pass <= 4; ++pass) by_hand.drive(one_pass, w...);
  // The flag adds the bandwidth to the argument list: true for the prolate family, which passes
  // one w, and false for the other.
  const Solution solution = solve(gateway, solver_arguments(q, sizeof...(w) == 1));
  EXPECT_EQ(solution.out, four_passes_in_vain);
  EXPECT_EQ(solution.err, "");
  EXPECT_TRUE(same_bits(solution.pairs.theta, by_hand.pairs.theta));
  EXPECT_TRUE(same_bits(solution.pairs.V.values, by_hand.pairs.V.values));
}

TEST(SolverGateways, MakeFourPassesOfTheOnePassDrivers) {
  const Problem example = Problem::example(1);
  expect_four_passes(prolate_gateway, eigenfft, example, example.w);
  expect_four_passes(velmo_gateway, eigenfftvelmo, example.with_minimum_bias_row());
}

TEST(SolverGateways, StopOnceTheResidualsVanish) {
  for (const int N : {1, 2, 6}) {  // The basis is the whole space.
    // With p = 1 and s = N - 1 there are s + 1 = N columns: for N = 6, s is 5. The Ritz pairs are
    // then exact up to rounding, and one pass is enough.
    const Problem problem(weights(N), 1, N - 1, 0.25);
    EXPECT_EQ(solve(prolate_gateway, solver_arguments(problem, true)).out, "iteration number 1\n");
    EXPECT_EQ(solve(velmo_gateway, solver_arguments(problem, false)).out, "iteration number 1\n");
  }
}

TEST(SolverGateways, RepairACopyOfAnImperfectStartAndKeepTheBasisSound) {
  Problem problem(weights(128, {{30, 49}}), 10, 6, 1.0 / 32);
  // Single precision leaves errors of up to about 6e-8 relative to each value. That is far above
  // the repair's tolerance of 1e-10, yet close enough to orthonormal to be accepted.
  problem.X.values = rounded_to_single(problem.X.values);
  expect_sound(solve(prolate_gateway, solver_arguments(problem, true)).pairs.V, problem.I);
}

TEST(SolverGateways, TruncateSizesAndWarnAboutWeightsThatTheyLeaveOut) {
  const Problem q(Vector(8, 2.0), 2, 0, 0.25);
  // Sizes are cut towards zero: p = 2.9 becomes 2, N = 8.5 becomes 8 and s = -0.5 becomes 0. Of a
  // vector given as a size, the first element counts.
  const Solution solution = solve(velmo_gateway, {q.X, q.M1, q.I, 2.9, Vector{8.5, 3.0}, -0.5});
  EXPECT_EQ(solution.pairs.theta.size(), 2);
  EXPECT_THAT(solution.err, HasSubstr("weights other than 0 and 1"));
}

TEST(StartGateways, AgreeWithTheGuessPrograms) {
  const Problem example = Problem::example(0);
  const Reply prolate = call(dpsstart_gateway, {256, 4, example.I, example.w});
  const Reply minimum_bias = call(velmostart_gateway, {256, 4, example.I});
  EXPECT_LT(distance(prolate.outputs.at(0).values, example.X.values), 1e-14);
  // Equal to the last bit, because the block does not depend on the family.
  EXPECT_TRUE(same_bits(minimum_bias.outputs.at(0).values, prolate.outputs.at(0).values));
  EXPECT_TRUE(same_bits(prolate.outputs.at(1).values, example.M1));
  EXPECT_TRUE(same_bits(minimum_bias.outputs.at(1).values, example.with_minimum_bias_row().M1));
}

TEST(StartGateways, RepairWhatTheEngineFactorisesBadlyOrNotAtAll) {
  const Vector I = weights(256, {{50, 177}});
  // Half of the 256 weights are zero. On the remaining samples the sine vectors become nearly
  // dependent as p grows, which is hard on a Cholesky factor of A'A.
  for (const int p : {20, 40}) expect_sound(call(velmostart_gateway, {256, p, I}).outputs.at(0), I);

  // The squares of these weights underflow; the repair still finds the sine vectors.
  const Reply tiny = call(velmostart_gateway, {16, 3, Vector(16, 1e-200)});
  // The expected block is that for weights of 1, as a common factor of 1e-200 drops out once the
  // columns are normalised.
  EXPECT_LT(distance(tiny.outputs.at(0).values, Problem(weights(16), 3, 0, 0).X.values), 1e-14);
}

// Each case expects the message of the earliest check that it fails. Argument counts come first,
// then the kind and value of each argument, the shapes, the ranges, the total size, finite
// entries, and last the conditions on the problem itself. For example, s = -1 with an infinite M1
// must be refused because of s.
TEST(Gateways, RefuseBadCallsInAFixedOrder) {
  // Two of the eight weights are zero, which leaves room for 6 columns. So p = 7 is too large, and
  // with p = 2 an s of 3 would need 2 * 4 = 8 columns, while s = 2 needs just 6.
  const Problem q(weights(8, {{3, 4}}), 2, 0, 0.25);
  const Dense& X = q.X;
  const Vector& M1 = q.M1;
  const Vector& I = q.I;
  // Has eight elements but lies on its side, so it fails the shape checks for M1 and I.
  const Dense row(1, 8, 1.0);
  // Has the right shape for X, but its columns are equal and so not orthonormal.
  const Dense flat(8, 2, 1.0);
  const Vector infinite(8, INFINITY);

  struct Case {
    mex::Gateway& gateway;
    std::vector<Argument> arguments;
    std::string message;
    // The number of outputs asked for. Both 1 and 3 are wrong, but with a wrong number of inputs
    // as well the inputs are reported first.
    int outputs = 2;
  };
  // Most calls also have a fault that a later check would find.
  const std::vector<Case> cases{
      {velmo_gateway, {"text", M1, I, 2, 8, 1, 0.25}, "Six input arguments required.", 1},
      {prolate_gateway, {}, "Seven input arguments required."},
      {dpsstart_gateway, {8, 2, I}, "Four input arguments required."},
      {velmostart_gateway, {8, 2}, "Three input arguments required."},
      {velmo_gateway, {"text", M1, I, 2, 8, 1}, "Two output arguments required.", 3},
      {velmo_gateway,
       {row, M1, "sparse", NAN, 8, 1},
       "The argument I is sparse:  (X, M1, I, p, N, s) where I must be real"},
      {velmo_gateway, {row, M1, I, Vector{}, 8, 1}, "The value of p is empty"},
      {prolate_gateway, {row, M1, I, 2, 8, 1, INFINITY}, "The value of w is inf"},
      {velmostart_gateway, {2147483648.0, 2, I}, "n must be within the 32-bit range"},
      {velmo_gateway,
       {X, row, I, 3, 8, -1},
       "The dimensions of X do not match:  (X, M1, I, p, N, s) where X is of dimension N-by-p"},
      {prolate_gateway,
       {X, M1, I, 2, -8, 1, 0.25},
       "The dimensions of X do not match:  (X, M1, I, p, N, s, w) where X is of dimension N-by-p"},
      {velmo_gateway,
       {X, row, row, 2, 8, -1},
       "The dimensions of M1 do not match:  (X, M1, I, p, N, s, w) where M1 is of dimension "
       "N-by-1"},
      {velmo_gateway,
       {X, M1, row, 2, 8, -1},
       "The dimensions of I do not match:  (X, M1, I, p, N, s, w) where I is of dimension N-by-1"},
      {dpsstart_gateway,
       {8, -2, row, 0.25},
       "Arguments to the function are: n, p, I, w - where I is an n-by-1 vector"},
      {velmostart_gateway, {0.5, 2, Vector{}}, "n must be at least 1"},
      {velmostart_gateway, {8, -2, infinite}, "p must be at least 1"},
      {velmo_gateway, {Dense(0, 2), Vector{}, Vector{}, 2, 0.5, 1}, "N must be at least 1"},
      {velmo_gateway, {Dense(8, 0), M1, I, 0.5, 8, 1}, "p must be at least 1"},
      {velmo_gateway, {X, infinite, I, 2, 8, -1}, "s must be at least 0"},
      {velmo_gateway, {X, infinite, I, 2, 8, 2147483647}, "more than 2147483647 elements"},
      {velmostart_gateway, {8, 1e9, infinite}, "more than 2147483647 elements"},
      {velmo_gateway, {Dense(8, 2, NAN), M1, I, 2, 8, 3}, "position 1 of X is nan"},
      {velmo_gateway, {X, infinite, I, 2, 8, 3}, "position 1 of M1 is inf"},
      {velmo_gateway, {X, M1, infinite, 2, 8, 9}, "position 1 of I is inf"},
      {velmostart_gateway, {8, 9, infinite}, "position 1 of I is inf"},
      {velmostart_gateway, {8, 7, I}, "p must be at most 6"},
      {prolate_gateway, {flat, M1, I, 2, 8, 3, 4.0}, "the largest s that fits is 2"},
      {prolate_gateway, {flat, M1, I, 2, 8, 2, 4.0}, "cycles per sample"},
      {prolate_gateway, {flat, M1, I, 2, 8, 2, 0.25}, "must be orthonormal"},
      {dpsstart_gateway, {8, 2, I, 1e308}, "The result is not finite"}};
  // Compares a part of the text, as the full message may say more.
  for (const Case& c : cases)
    EXPECT_THAT(call(c.gateway, c.arguments, c.outputs).error, HasSubstr(c.message));
}

TEST(Gateways, ReportStorageThatCannotBeHad) {
  // N * N is 1.6e9 elements, which is still below 2147483647, so the call passes the size check
  // and fails at the allocation itself.
  const int N = 40'000;  // The basis would take 12.8 GB.
  rlimit before{};
  getrlimit(RLIMIT_AS, &before);
#ifndef __SANITIZE_ADDRESS__
  // Lowers the soft limit to 8 GiB and keeps the hard one, without which the old value could not
  // be set again.
  const rlimit limited{8UL << 30, before.rlim_max};
  setrlimit(RLIMIT_AS, &limited);
#endif
  const Reply reply =
      call(velmo_gateway, {unit_vectors(N, 1), weights(N), weights(N), 1, N, N - 1});
  // Restored before the check, so that the test framework and later tests have their memory back.
  setrlimit(RLIMIT_AS, &before);
  EXPECT_EQ(reply.error, "Couldn't allocate required memory.");
}

}  // namespace
}  // namespace dmd::test
