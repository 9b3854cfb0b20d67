// This program defines a DGEES that never converges, which takes the place of LAPACK's.

#include <cstdio>

#include "core/cli/solver_program.hpp"
#include "tests/support/sandbox.hpp"

extern "C" void dgees_(const char* /*jobvs*/, const char* /*sort*/, void* /*select*/, const int& n,
                       double* /*a*/, const int& /*lda*/, int& /*sdim*/, double* /*wr*/,
                       double* /*wi*/, double* /*vs*/, const int& /*ldvs*/, double* /*work*/,
                       const int& /*lwork*/, int* /*bwork*/, int& info) {
  info = n;
}

namespace dmd::test {
namespace {

using FailingLapack = Sandbox;

TEST_F(FailingLapack, EndsASolverBeforeItWritesAnything) {
  write_problem(Problem::example(1));
  write_text("answers", "256 4 1 I X M1 theta V");
  ASSERT_NE(std::freopen("answers", "r", stdin), nullptr);
  const Streams streams = capture([] { EXPECT_EQ(run_solver({"solver", eigen}), 1); });
  EXPECT_THAT(streams.err, testing::MatchesRegex("solver: [^\n]*DGEES[^\n]* failed[^\n]*\n"));
  EXPECT_FALSE(std::filesystem::exists("theta") || std::filesystem::exists("V"));
}

}  // namespace
}  // namespace dmd::test
