/*
 * Runs the five programs from start to finish, as a user would: answers go in as text, and the
 * prompts, messages, exit status and output files are compared with what the library gives when
 * driven directly. Files named I, X and M1 carry the weights, start block and matrix row from a
 * guess program, or from the fixture, to a solver. Other tests feed in odd but valid input, then
 * bad answers and files, and expect a refusal that names the cause. The last ones limit memory and
 * talk to a program prompt by prompt.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/functions.hpp"
#include "tests/support/sandbox.hpp"
#include "tests/support/workspace.hpp"

namespace dmd::test {
namespace {

using testing::HasSubstr;

// The prompts are kept in pieces because the velmo programs skip the bandwidth; joined in the
// order of the questions, they must match the output exactly.
const std::string size_prompts = "Enter N\nEnter p\n";
const std::string bandwidth_prompt = "Enter the bandwidth\n";
const std::string guess_prompts =
    "Enter the filename containing I\n"
    "Enter the filename to save the initial guess vector\n"
    "Enter the filename to save row1 of Toeplitz\n";
const std::string solver_prompts =
    "enter the number of lanczos vectors needed\n"
    "enter the filename containing I\n"
    "enter the filename with initial vector estimates\n"
    "enter the filename containing row 1 of M\n"
    "enter the filename to save the estimated e.values\n"
    "enter the filename to save the estimated e.vectors\n";
const std::string gave_up_after_one =
    "iteration number 1\ndid not converge in 1 (change...) steps\n";

/// 1 − vᵀAv for each column v.
Vector biases(const Problem& problem, const Dense& V) {
  const Dense T = transposed(V) * problem.image(V);
  return tabulate(1, V.n, [&](int, int c) { return 1.0 - T(c, c); }).values;
}

class Programs : public Sandbox {
 protected:
  // The member example is declared further down but is initialized before this body runs, so it
  // can be used here.
  Programs() { write_problem(example); }

  static void expect_normal(const Outcome& outcome, const std::string& out) {
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, out);
    EXPECT_EQ(outcome.err, "");
  }

  const Problem example = Problem::example(1);
};

TEST_F(Programs, GuessesWriteOneStartBlockAndEachItsOwnRow) {
  // Answers may be separated by newlines, as here, or by spaces, as in the next run. The bandwidth
  // 0.015625 is 4/256, which is exact in binary, so the text loses nothing.
  expect_normal(run("dpsguess", "256\n4\n0.015625\nI\nX1\nrow1\n"),
                size_prompts + bandwidth_prompt + guess_prompts);
  expect_normal(run("velmoguess", "256 4 I X2 row2"), size_prompts + guess_prompts);

  EXPECT_TRUE(same_bits(read_doubles("X1"), example.X.values));
  EXPECT_TRUE(same_bits(read_doubles("X2"), example.X.values));
  EXPECT_TRUE(same_bits(read_doubles("row1"), example.M1));
  EXPECT_TRUE(same_bits(read_doubles("row2"), example.with_minimum_bias_row().M1));
}

TEST_F(Programs, GuessesWarnAtTheirOwnThresholds) {
  // The same pivots must trigger one program's warning and not the other's, so the two thresholds
  // lie on either side of 1e-10.
  write_weights("small", Vector(8, 1e-5));  // Pivots of 1e-10.
  EXPECT_THAT(run("dpsguess", "8 2 0.1 small X M1").out, HasSubstr("lin. dep. in Chol dec2\n"));
  expect_normal(run("velmoguess", "8 2 small X M1"), size_prompts + guess_prompts);
}

TEST_F(Programs, DpssolveGoesFromWeightsToResultsAndOnFromItsOwnVectors) {
  ASSERT_EQ(run("dpsguess", "256 4 0.015625 I V row").status, 0);
  Workspace work(example);
  // V is both the start block and an output, so the second round continues from the vectors of the
  // first. The Workspace is driven twice in the same way and must keep step bit for bit.
  for (int pass = 0; pass < 2; ++pass) {
    expect_normal(run("dpssolve", "256 4 0.015625 1 I V row theta V"),
                  size_prompts + bandwidth_prompt + solver_prompts + gave_up_after_one);
    work.drive(egnfftnag, example.w);
    EXPECT_TRUE(same_bits(read_doubles("theta"), work.pairs.theta));
    EXPECT_TRUE(same_bits(read_doubles("V"), work.pairs.V.values));
  }
}

TEST_F(Programs, VelmosolveAsksNoBandwidthAndPrintsItsFirstBlock) {
  ASSERT_EQ(run("velmoguess", "256 4 I X M1").status, 0);
  Workspace work(example.with_minimum_bias_row());
  const std::string driver_output = work.drive(egnfftnagvelmo).out;
  EXPECT_THAT(driver_output, testing::EndsWith(gave_up_after_one));
  expect_normal(run("velmosolve", "256 4 1 I X M1 theta V"),
                size_prompts + solver_prompts + driver_output);
  EXPECT_TRUE(same_bits(read_doubles("theta"), work.pairs.theta));
  EXPECT_TRUE(same_bits(read_doubles("V"), work.pairs.V.values));
}

TEST_F(Programs, VelmosolveGivesSmoothTapersForOddN) {
  const Problem problem = Problem(weights(101), 4, 10, 0.0).with_minimum_bias_row();
  write_problem(problem);
  ASSERT_EQ(run("velmosolve", "101 4 10 I X M1 theta V").status, 0);
  const Dense V = read_pairs(problem).V;
  expect_sound(V, problem.I);
  // A vector that alternates in sign has a bias near 1/4.
  EXPECT_THAT(biases(problem, V), testing::Each(testing::Lt(2e-3)));
}

TEST_F(Programs, VelmosolveReachesTheLeastBiasWithAZeroWeightAppended) {
  // The basis has p(s + 1) = 4 · 59 = 236 columns, exactly the 256 - 20 nonzero weights, so it
  // fills the whole space and the least bias is within reach. The extra zero weight changes the
  // length to 257 but not the problem.
  const Problem series = Problem(weights(256, {{60, 79}}), 4, 58, 0.0).with_minimum_bias_row();
  write_weights("I", weights(257, {{60, 79}, {256, 256}}));
  ASSERT_EQ(run("velmoguess", "257 4 I X M1").status, 0);
  ASSERT_EQ(run("velmosolve", "257 4 58 I X M1 theta V").status, 0);
  // Drops the last row of the 257, which belongs to the appended weight.
  const Dense tapers = tabulate(256, 4, Dense(257, 4, read_doubles("V")));
  expect_sound(tapers, series.I);
  const Vector bias = biases(series, tapers);
  const Vector values = true_values(series);
  // The biases can be tiny, so they are compared by ratio and not by difference.
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(bias[k] / (1.0 - values[k]), 1.0, 0.01) << "taper " << k;
}

TEST_F(Programs, DpsdenseMatchesTheDenseSolver) {
  for (const Gaps& gaps : {Gaps{}, Gaps{{120, 159}, {340, 399}}}) {
    const Problem problem(weights(512, gaps), 7, 3, 4.0 / 512);
    write_weights("I", problem.I);
    ASSERT_EQ(run("dpsguess", "512 7 0.0078125 I X M1").status, 0);
    const Outcome outcome = run("dpsdense", "512 7 0.0078125 3 I X M1 theta V");
    EXPECT_EQ(outcome.err, "");
    expect_solves(problem, read_pairs(problem));
  }
}

TEST_F(Programs, DpsdensePrintsItsPassesAndResultsWhateverTheBandwidth) {
  Workspace work(example);
  const std::string passes = work.drive(eigen).out;
  // dpsdense asks for a bandwidth but computes from the row in M1, so even inf, which dpsguess
  // refuses, must change nothing.
  for (const std::string w : {"0.1", "40", "inf"}) {
    const Outcome outcome = run("dpsdense", "256 4 " + w + " 1 I X M1 theta V");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, size_prompts + bandwidth_prompt + solver_prompts + passes +
                               "the eigenvectors are\n" + printed(work.pairs.V) +
                               "the eigenvalues are\n" + printed({1, 4, work.pairs.theta}));
    EXPECT_EQ(outcome.err, "did not converge in 7 steps\n");
    EXPECT_TRUE(same_bits(read_doubles("V"), work.pairs.V.values));
  }
}

class EverySolver : public Sandbox, public testing::WithParamInterface<std::string> {
 protected:
  // A basis of p(s + 1) columns needs as many weights equal to 1. With 16 of them and p = 4, s = 3
  // just fits and s = 4 would need 20, so the program must refuse and name the largest s. The
  // helper returns void because ASSERT_EQ can only leave such a function.
  static void expect_sound_or_refused(const Problem& problem) {
    const bool prolate = GetParam() != "velmosolve";
    const std::string answers = text(problem.N, ' ', problem.p, ' ', prolate ? text(problem.w) : "",
                                     ' ', problem.s, " I X M1 theta V");
    SCOPED_TRACE(answers);
    write_problem(prolate ? problem : problem.with_minimum_bias_row());
    if (problem.d() > std::ranges::count(problem.I, 1.0))
      return expect_refused(GetParam(), answers, "the largest s that fits");
    ASSERT_EQ(run(GetParam(), answers).status, 0);
    const Eigenpairs pairs = read_pairs(problem);
    EXPECT_TRUE(all_finite(pairs.theta.data(), problem.p));
    // Read from the back the values must rise, so from the front they never increase.
    EXPECT_TRUE(std::is_sorted(pairs.theta.rbegin(), pairs.theta.rend()));
    expect_sound(pairs.V, problem.I);
  }
};

TEST_P(EverySolver, GivesSoundVectorsOrRefusesABasisThatCannotFit) {
  expect_sound_or_refused({weights(1), 1, 0, 0.25});
  // These hold 16, 28 and 60 ones, so p = 12 still fits with s = 0. Some pairs fit exactly, such
  // as 7 · 4 = 28 and 12 · 5 = 60.
  for (const Vector& I : {weights(16), weights(33, {{10, 14}}), weights(96, {{0, 9}, {40, 65}})})
    for (const int p : {1, 4, 7, 12})
      for (const int s : {0, 1, 3, 4, 10})
        expect_sound_or_refused({I, p, s, 3.0 / static_cast<double>(I.size())});
}

INSTANTIATE_TEST_SUITE_P(, EverySolver, testing::Values("dpssolve", "velmosolve", "dpsdense"));

TEST_F(Programs, TakeWhatIsUnusualButMeant) {
  // With N = 4, only the first four numbers are needed: a signed one, a hexadecimal one and a bare
  // "1." are all 1, tabs, CRLF and blank lines separate them, and the text after them is not an
  // error.
  write_text("mixed", " 1\t+1.0e0\r\n\n0x1p0 1. beyond-the-last");
  ASSERT_EQ(
      run("dpsguess", "+4 0000000000000000000000002 -1e30 mixed nineteen-characters M1").status, 0);
  // A start block with more columns than are asked for; the largest s and bin count that fit.
  for (const std::string w : {"1.24999999999999900000000", "0", "-1e300"}) {
    const Outcome outcome = run("dpssolve", "4 1 " + w + " 3 mixed nineteen-characters M1 theta V");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    expect_sound({4, 1, read_doubles("V")}, weights(4));
  }
}

TEST_F(Programs, FindAsManyPairsAsThereAreNonZeroWeightsOfEitherSign) {
  // Four weights are nonzero, so p = 4 with s = 0 just fits. Here negative and fractional weights
  // count too, unlike in the solvers that look for ones.
  const Problem problem({1.0, -1.0, 0.0, -0.5, 1.0}, 4, 0, 0.25);
  write_weights("I", problem.I);
  ASSERT_EQ(run("dpsguess", "5 4 0.25 I X M1").status, 0);
  ASSERT_EQ(run("dpsdense", "5 4 0.25 0 I X M1 theta V").status, 0);
  expect_solves(problem, read_pairs(problem));
}

TEST_F(Programs, RefuseBadAnswers) {
  // Many of the inputs stop at the bad answer, so it must be reported ahead of the missing ones.
  // 4294967552 is 2^32 + 256 and would pass for 256 if cut to 32 bits. 65536 · 32768 is 2^31, one
  // more than an int holds. The explicit length 24 keeps the NUL inside the string. The example
  // has 206 usable weights: s = 50 needs 4 · 51 = 204 columns, s = 51 would need 208.
  const std::vector<std::array<std::string, 3>> cases{
      {"dpssolve", "", "the answer for N is missing"},
      {"dpssolve", "256 4x", "the answer for p is \"4x\": it must be a whole number"},
      {"dpssolve", "256.0", "the answer for N is \"256.0\""},
      {"dpssolve", "4294967552", "the answer for N is \"4294967552\""},
      {"dpssolve", "0", "N must be at least 1"},
      {"dpssolve", "256 0", "p must be at least 1"},
      {"dpssolve", "256 4 0.1 -1", "s must be at least 0"},
      {"dpssolve", "256 4 0.1.2", "the answer for the bandwidth is \"0.1.2\""},
      {"dpssolve", "256 4 nan", "w must be a finite number"},
      {"dpssolve", "256 4 1.00390625", "cycles per sample"},
      {"dpssolve", "256 4 1e308", "cycles per sample"},
      {"dpssolve", "256 4 0.1 2147483647", "more than 2147483647 elements"},
      {"dpssolve", "256 4 0.1 1 I X M1 theta", "the eigenvector file is missing"},
      {"dpssolve", "256 4 0.1 1 I X M1 just-twenty-letters! V", "at most 19 characters"},
      {"dpssolve", std::string("256 4 0.1 1 I X M1 a\0b V", 24), "the eigenvalue file is \"a?\""},
      {"dpssolve", "256 4 0.1 51 I X M1 theta V", "the largest s that fits is 50"},
      {"dpssolve", "256 207 0.1 0 I X M1 theta V", "no s fits unless p is at most 206"},
      {"dpsdense", "256 4 wide", "the answer for the bandwidth is \"wide\""},
      {"velmosolve", "256 4 0.1 1", "the answer for s is \"0.1\""},
      {"dpsguess", "256 4 inf", "w must be a finite number"},
      {"dpsguess", "256 4 1e308 I X M1", "not finite"},
      {"dpsguess", "65536 32768", "more than 2147483647 elements"},
      {"velmoguess", "256 207 I X M1", "p must be at most 206"}};
  for (const auto& [program, answers, message] : cases) expect_refused(program, answers, message);
}

TEST_F(Programs, RefuseBadFiles) {
  write_text("commas", "1, 1, 1");
  write_text("infinite", "1 1e999 1");
  Vector poisoned = example.X.values;
  // Messages count positions from 1, so this is position 100. That is also within the first 256
  // numbers, so the same file serves as a bad M1.
  poisoned[99] = NAN;
  write_doubles("poisoned", poisoned);
  // Holds 2048 numbers, more than the 1024 needed, so its size raises no objection. Only the check
  // for orthonormal columns can notice the wrong N.
  write_doubles("other-N", Problem(weights(512), 4, 0, 0.1).X.values);
  // The last column's squared length becomes 1.00006², about 1.00012, hence the 0.00012 in the
  // message.
  write_doubles("stretched", (example.X * diagonal({1.0, 1.0, 1.0, 1.00006})).values);
  // Losing one byte of 2048 leaves 255 whole doubles.
  write_text("cut", read_text("M1").substr(1));

  // /dev/zero has neither an end nor a space, so the reading of a single number must be bounded
  // for that case to finish.
  const std::vector<std::array<std::string, 2>> cases{
      {"256 4 0.1 1 absent X M1", "cannot read absent: No such file"},
      {"256 4 0.1 1 I . M1", "cannot read .: Is a directory"},
      {"257 4 0.1 1 I X M1", "I holds 256 numbers, but N = 257 are needed"},
      {"256 5 0.1 1 I X M1", "X holds 1024 numbers, but N*p = 1280 are needed"},
      {"256 4 0.1 1 I X cut", "cut holds 255 numbers, but N = 256 are needed"},
      {"3 1 0.1 1 commas X M1", "position 1 of commas is \"1,\""},
      {"3 1 0.1 1 /dev/zero X M1", "position 1 of /dev/zero"},
      {"3 1 0.1 1 infinite X M1", "position 2 of infinite is inf"},
      {"256 4 0.1 1 I poisoned M1", "position 100 of poisoned is nan"},
      {"256 4 0.1 1 I X poisoned", "position 100 of poisoned is nan"},
      {"256 4 0.1 1 I other-N M1", "columns of other-N are off by"},
      {"256 4 0.1 1 I stretched M1", "columns of stretched are off by 0.00012"}};
  for (const auto& [answers, message] : cases)
    expect_refused("dpssolve", answers + " theta V", message);
}

TEST_F(Programs, RepairAStartBlockRoundedToSinglePrecision) {
  // Single precision keeps about seven digits, so the columns are slightly off, yet far less than
  // the stretched block that is refused. The solver must accept them and still return vectors
  // orthonormal to 1e-13.
  write_doubles("X", rounded_to_single(example.X.values));
  EXPECT_EQ(run("dpssolve", "256 4 0.015625 1 I X M1 theta V").status, 0);
  EXPECT_LT(distance_from_orthonormal(read_pairs(example).V), 1e-13);
}

TEST_F(Programs, WarnOnceAboutWeightsThatTheyLeaveOut) {
  const Problem doubled(Vector(64, 2.0), 2, 2, 0.1);
  write_problem(doubled);
  const Outcome outcome = run("dpssolve", "64 2 0.1 2 I X M1 theta V");
  EXPECT_EQ(outcome.status, 0);
  // The pattern has to match the whole of stderr, so a second warning or any other line would
  // fail.
  EXPECT_THAT(outcome.err, testing::MatchesRegex(
                               "dpssolve: warning: I holds weights other than 0 and 1[^\n]*\n"));
  EXPECT_NEAR(read_doubles("theta").at(0), 1.0, 0.01);
  EXPECT_THAT(run("velmosolve", "64 2 2 I X M1 theta V").err, HasSubstr("warning"));
  EXPECT_THAT(run("dpsdense", "64 2 0.1 8 I X M1 theta V").err, testing::Not(HasSubstr("warning")));
  // dpsdense uses the weights as they are: 2 enters on both sides of the matrix, which turns a
  // value near 1 into one near 4. dpssolve above gives a value near 1 for the same file.
  EXPECT_NEAR(read_doubles("theta").at(0), 4.0, 1e-9);

  for (const double weight : {0.5, -1.0}) {
    write_problem({{1.0, 0.0, 1.0, weight}, 1, 0, 0.25});
    EXPECT_THAT(run("dpssolve", "4 1 0.25 0 I X M1 theta V").err, HasSubstr("warning")) << weight;
  }
}

TEST_F(Programs, SayWhenMemoryRunsOut) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer cannot start in a limited address space";
#endif
  // Two billion doubles take 16 GB, well above the limit, while N itself still fits in an int. The
  // message goes to stdout, before any file name is asked for.
  const Outcome outcome = run("velmoguess", "2000000000 1 I X M1", [] {
    const rlimit four_gigabytes{4UL << 30, 4UL << 30};
    setrlimit(RLIMIT_AS, &four_gigabytes);
  });
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, size_prompts + "Couldn't allocate required memory\n");
  EXPECT_EQ(outcome.err, "");
}

TEST_F(Programs, ShowEachPromptBeforeTheyWaitForItsAnswer) {
  std::array<int, 2> answers{};
  std::array<int, 2> prompts{};
  // The bitwise or runs both calls and is nonzero if either returns -1.
  ASSERT_EQ(pipe2(answers.data(), O_CLOEXEC) | pipe2(prompts.data(), O_CLOEXEC), 0);
  const pid_t child = start("velmoguess", answers[0], prompts[1], STDERR_FILENO);
  for (const std::string answer : {"256\n", "4\n", "I\n", "start\n", "row\n"}) {
    // An answer is sent only after its prompt has arrived. A program that held its prompts in a
    // buffer while it waited for input would send nothing, and poll would give up after 60
    // seconds.
    pollfd prompt{prompts[0], POLLIN, 0};
    ASSERT_EQ(poll(&prompt, 1, 60'000), 1) << "no prompt for " << answer;
    std::array<char, 100> line{};
    ASSERT_GT(read(prompts[0], line.data(), line.size()), 0);
    ASSERT_GT(write(answers[1], answer.data(), answer.size()), 0);
  }
  EXPECT_EQ(wait_for(child), 0);
}

}  // namespace
}  // namespace dmd::test
