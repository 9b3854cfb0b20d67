// This program defines its own DGEES and engine, which take the place of the working ones.

#include <climits>
#include <cstdio>

#include "core/cli/solver_program.hpp"
#include "core/functions.hpp"
#include "core/platform/engine.hpp"
#include "tests/support/host.hpp"
#include "tests/support/sandbox.hpp"
#include "tests/support/workspace.hpp"

/// Never converges.
extern "C" void dgees_(const char* /*jobvs*/, const char* /*sort*/, void* /*select*/, const int& n,
                       double* /*a*/, const int& /*lda*/, int& /*sdim*/, double* /*wr*/,
                       double* /*wi*/, double* /*vs*/, const int& /*ldvs*/, double* /*work*/,
                       const int& /*lwork*/, int* /*bwork*/, int& info) {
  // A positive info up to n is LAPACK's sign that the QR iteration did not find all the
  // eigenvalues.
  info = n;
}

namespace dmd {
namespace {

/// How the engines behave, and what they were asked.
struct {
  // A test that sets 1 lets the first engOpen succeed and has the second return null.
  int starts_left = INT_MAX;
  // The name for which engGetMatrix returns null. It is a view, so the text assigned must outlive
  // it, as a literal does.
  std::string_view withheld;
  std::string log;
} engines;

}  // namespace

/// Answers every request with the matrix that it was given.
struct Engine {
  // An owned copy, so the caller may release its matrix after engPutMatrix; it goes with the
  // engine in engClose.
  OwnedMatrix given;
};

Engine* engOpen(const char* /*machine*/) {
  return engines.starts_left-- > 0 ? new Engine : nullptr;
}

int engPutMatrix(Engine* engine, const Matrix* matrix) {
  engine->given = matrix_of(matrix->rows, matrix->columns, matrix->real);
  engines.log += text(matrix->name.data(), matrix->rows, "x", matrix->columns);
  return 0;
}

int engEvalString(Engine* /*engine*/, const char* text) {
  // The parameter hides the helper text() that engPutMatrix uses, hence the plain concatenation.
  engines.log += std::string("<") + text + ">";
  return 0;
}

// Logs the name even when the matrix is withheld. Otherwise the caller receives a new matrix and
// has to free it.
Matrix* engGetMatrix(Engine* engine, const char* name) {
  engines.log += name;
  const Matrix& A = *engine->given;
  return name == engines.withheld ? nullptr : matrix_of(A.rows, A.columns, A.real).release();
}

int engClose(Engine* engine) {
  engines.log += "; ";
  delete engine;
  return 0;
}

namespace test {
namespace {

class FailingPlatform : public Sandbox {
 protected:
  // The state is global, so it is reset before each test.
  FailingPlatform() { engines = {}; }

  // The call runs in a child process, so its log and its count of starts do not come back here.
  // Its standard error must equal the message exactly, and 255 is the status that exit(-1) leaves.
  static void expect_exit(int starts, const std::function<void()>& call, const std::string& said) {
    engines.starts_left = starts;
    EXPECT_EXIT(call(), testing::ExitedWithCode(255), testing::Eq(said));
  }

  // With p = 2 and s = 2 the basis has 2 * (2 + 1) = 6 columns, hence the 16x6 and 6x6 in the
  // logs.
  const Problem problem{weights(16), 2, 2, 0.25};
};

TEST_F(FailingPlatform, DgeesEndsASolverBeforeItWritesAnything) {
  write_problem(problem);
  write_text("answers", "16 2 2 I X M1 theta V");
  // The solver reads its sizes and file names from standard input, so the file stands in for typed
  // answers.
  ASSERT_NE(std::freopen("answers", "r", stdin), nullptr);
  const Streams streams = capture([] { EXPECT_EQ(run_solver({"solver", eigen}), 1); });
  EXPECT_THAT(streams.err, testing::MatchesRegex("solver: [^\n]*DGEES[^\n]* failed[^\n]*\n"));
  EXPECT_FALSE(std::filesystem::exists("theta") || std::filesystem::exists("V"));
}

TEST_F(FailingPlatform, AnEngineThatRefusesEndsTheProcessAtAnyExchange) {
  const std::string refusal = "\nCan't open MATLAB engine";
  // A pass makes four transforms by exchange, so these refuse the first, the second and the last.
  for (const int starts : {0, 1, 3}) {
    expect_exit(
        starts, [&] { Workspace(problem).drive_aloud(eigenfft, 0.25); }, refusal);
    expect_exit(
        starts, [&] { Workspace(problem).drive_aloud(eigenfftvelmo); }, refusal);
  }
}

TEST_F(FailingPlatform, ATransformThatDoesNotComeBackIsReported) {
  engines.withheld = "D";
  EXPECT_THAT([&] { Workspace(problem).drive_aloud(eigenfft, 0.25); },
              testing::ThrowsMessage<Failure>(testing::HasSubstr("no Fourier transform")));
  // The engine is closed after the failed fetch too, as the last semicolon shows.
  EXPECT_EQ(engines.log,
            "A16x2<d=fft(A)>d; A16x2<e=fft(A)>e; A16x2<e=fft(A)>e; A16x6<D=fft(A)>D; ");
}

TEST_F(FailingPlatform, EachExchangeOfTheFunctionsHasItsOwnRefusal) {
  // The first four exchanges are transforms and the fifth asks for the Schur form, so 3 and 4
  // starts reach different messages.
  const auto solve = [&] { call(mex::velmo_gateway, solver_arguments(problem, false)); };
  expect_exit(3, solve, "\nCan't open MATLAB engine");
  expect_exit(4, solve, "\nCan't open matlab engine");
  expect_exit(
      0,
      [&] {
        call(mex::velmostart_gateway, {16, 2, problem.I});
      },
      "\ncan't start MATLAB engine");
}

TEST_F(FailingPlatform, ASchurFormThatDoesNotComeBackIsAnOrdinaryError) {
  engines.withheld = "t";
  EXPECT_THAT(call(mex::prolate_gateway, solver_arguments(problem, true)).error,
              testing::StartsWith("The Schur decomposition"));
  // Both results are fetched, in the order asked for, before the missing one is reported.
  EXPECT_THAT(engines.log, testing::EndsWith("A6x6< [u, t] = schur(A) >ut; "));
}

}  // namespace
}  // namespace test
}  // namespace dmd
