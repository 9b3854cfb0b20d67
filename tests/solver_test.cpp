/*
 * Compares the library's Lanczos routines and drivers with plain versions of the same recurrence.
 * A SmallMatrix function takes a block Z and returns the small projected matrix; plain_basis and
 * plain_pass build the expected basis and eigenpairs from it. A Workspace holds the arrays that a
 * routine works on, and its lanczos and drive calls return what was printed. Driving the same
 * Workspace again continues from the vectors it holds, which the restart tests depend on. Further
 * tests use rank-deficient, oversized or NaN input.
 */
#include <cmath>

#include "core/functions.hpp"
#include "tests/support/workspace.hpp"

namespace dmd::test {
namespace {

using testing::EndsWith;

constexpr const char* gave_up_after_one =
    "iteration number 1\ndid not converge in 1 (change...) steps\n";

// The returned function refers to problem and does not copy it, so problem must outlive it.
SmallMatrix operator_form(const Problem& problem) {
  return [&](const Dense& Z) { return transposed(Z) * problem.image(Z); };
}

/// Element (c, k) is position k of the transform of column c.
Dense hermitian_transform(const Dense& Z) {
  // The routine transforms rows, hence the transpose. For a length N, the real part of frequency m
  // is left at position m and the imaginary part at N - m. The two temporaries are scratch space
  // and live until the call ends.
  Dense H = transposed(Z);
  int ifail = 0;
  c06fpf_(&H.m, &H.n, H.data(), "i", Dense(Z.m, 2).data(), Dense(Z).data(), &ifail);
  return H;
}

SmallMatrix band_form(int L) {
  return [L](const Dense& Z) {
    const Dense H = hermitian_transform(Z);
    return tabulate(Z.n, Z.n, [&](int i, int j) {
      double G = H(i, 0) * H(j, 0);
      // Frequencies m and -m contribute equally, so one term is doubled for both, while frequency
      // 0 counts once. L = 4 therefore covers 7 frequencies.
      for (int m = 1; m < L; ++m) G += (H(i, m) * H(j, m) + H(i, Z.m - m) * H(j, Z.m - m)) * 2.0;
      return G;
    });
  };
}

Dense minimum_bias_form(const Dense& Z) {
  const Dense H = hermitian_transform(Z);
  const int N = Z.m;
  return tabulate(Z.n, Z.n, [&](int r, int c) {
    // For even N the frequency N/2 has no partner, so it is not doubled; its factor (N/2)²/N² is
    // 1/4. N = 100 has this term and N = 101 does not.
    double S = N % 2 == 0 ? (H(r, N / 2) * H(c, N / 2)) / 4.0 : 0.0;
    // The grouping and order of the operations decide the rounding, and the results are compared
    // bit for bit. Starting with 1.0 keeps N · N out of integer arithmetic.
    for (int m = 1; m <= (N - 1) / 2; ++m)
      S += ((((H(r, m) * H(c, m) + H(r, N - m) * H(c, N - m)) * 2.0) * m) * m) / (1.0 * N * N);
    return r == c ? 1.0 + -S : -S;
  });
}

// A Workspace starts with these arrays full of NaN, so any write of a number to them would show.
void expect_untouched(const Workspace& work) {
  for (const char* name : {"Y1l", "Y2l", "Tbare", "Tbar1e"})
    EXPECT_THAT(work[name].values, testing::Each(testing::IsNan())) << name;
}

void expect_same_bits(const Eigenpairs& a, const Eigenpairs& b) {
  EXPECT_TRUE(same_bits(a.theta, b.theta));
  EXPECT_TRUE(same_bits(a.V.values, b.V.values));
}

TEST(Lanczos, HasTheBitsOfThePlainRecurrence) {
  for (const int s : {0, 1, 2}) {
    const Problem example = Problem::example(s);
    const SmallMatrix small = operator_form(example);
    const Dense basis = plain_basis(example, small);
    // The last of the s + 1 blocks: for s = 2 these are columns 8 to 11.
    const Dense last = tabulate(256, 4, [&](int r, int c) { return basis(r, 4 * s + c); });
    Workspace work(example);
    EXPECT_EQ(work.lanczos(lanczos1).out, "Y in the lanczos1 is \n" + printed(small(example.X)));
    EXPECT_TRUE(same_bits(work["XLe"].values, basis.values));
    EXPECT_TRUE(same_bits(work["Yl"].values, small(last).values));

    Workspace silent(example);
    EXPECT_EQ(silent.lanczos(dpsguess::lanczos1).out, "");
    EXPECT_TRUE(same_bits(silent["XLe"].values, basis.values));

    // Runs on arrays that lanczos1 has already filled, so leftovers must not affect the result.
    // The bandwidth 4/256 gives the 4 in band_form.
    EXPECT_EQ(work.lanczos(lncfftnag, example.w).out, "");
    EXPECT_TRUE(same_bits(work["XLe"].values, plain_basis(example, band_form(4)).values));
  }
}

TEST(Lanczos, StaysOrthonormalWhenTheResidualLosesRank) {
  // M is zero here and the identity next, so the residual vanishes after the first block and each
  // further direction has to come from elsewhere. The 4 · 5 = 20 columns use up all 20 nonzero
  // weights, so none may be wasted.
  Problem zero(weights(24, {{10, 13}}), 4, 4, 0.0);
  zero.X = unit_vectors(24, 4);
  Problem identity = zero;
  identity.M1[0] = 1.0;
  const Problem low_rank(weights(256, {{60, 79}}), 12, 8, 1.0 / 64);

  for (const Problem& problem : {zero, identity, low_rank}) {
    Workspace work(problem);
    work.lanczos(lanczos1);
    expect_sound(work["XLe"], problem.I);
    EXPECT_TRUE(all_finite(work["Bl"].data(), problem.p * problem.p));
    EXPECT_EQ(work["Bl"](1, 0), 0.0);
  }
}

TEST(Lanczos, AnEmptyColumnCostsTheOthersNoDirection) {
  Problem problem(weights(8), 2, 1, 0.0);
  problem.M1[5] = 1.0;  // M·e_3 = 0 and M·e_0 = e_5.
  // The start columns are e_3 and e_0, so the next block has an empty first column and e_5 as its
  // second. If the replacement for the empty column took e_5, column 3 would lose the one
  // direction it has.
  problem.X = Dense(8, 2);
  problem.X(3, 0) = problem.X(0, 1) = 1.0;
  Workspace work(problem);
  work.lanczos(lanczos1);
  EXPECT_EQ(work["XLe"](5, 3), 1.0);
}

TEST(Lanczos, EndsWithFiniteColumnsWhateverItIsGiven) {
  // Asks for 2 · 5 = 10 columns where only 4 weights are nonzero, so orthonormal columns cannot
  // exist. Only finite values are required, with the start block left as it was.
  const Problem no_room(weights(6, {{2, 3}}), 2, 4, 0.2);
  Problem not_orthonormal = Problem::example(2);
  not_orthonormal.X = random_matrix(256, 4);
  Problem not_a_number = Problem::example(2);
  not_a_number.M1[3] = NAN;

  for (const Problem& problem : {no_room, not_orthonormal, not_a_number}) {
    Workspace work(problem);
    work.lanczos(lanczos1);
    EXPECT_TRUE(same_bits(first_columns(work["XLe"], problem.p).values, problem.X.values));
    EXPECT_TRUE(all_finite(work["XLe"].data(), problem.N * problem.d()));
    EXPECT_TRUE(all_finite(work["Bl"].data(), problem.p * problem.p));
  }
}

TEST(Eigen, ConvergesToTheEigenpairsOfTheFormedMatrix) {
  Problem graded = Problem::example(5);
  // Scales the weights from 0.5 up to about 1.5, so that values other than 0 and 1 are covered
  // too; zeros stay zero.
  for (int r = 0; r < 256; ++r) graded.I[r] *= 0.5 + r / 256.0;

  for (const Problem& problem : {Problem::example(3), graded}) {
    Workspace work(problem);
    EXPECT_EQ(work.drive(eigen).err, "");
    expect_solves(problem, work.pairs, 1e-12);
  }
}

TEST(Eigen, RestartsSevenTimesAndSaysThatItWasNotEnough) {
  Problem restarted = Problem::example(1);
  const SmallMatrix small = operator_form(restarted);
  // Both workspaces must be set up before the loop, which replaces restarted.X with the vectors of
  // each pass.
  Workspace work(restarted);
  Workspace silent(restarted);

  std::string transcript;
  std::string pass_lines;
  for (int pass = 1; pass <= 7; ++pass) {
    const std::string line = text("iteration number ", pass, "\n");
    transcript += "Y in the lanczos1 is \n" + printed(small(restarted.X)) + "T in the eigen is\n" +
                  printed(small(plain_basis(restarted, small))) + line;
    pass_lines += line;
    restarted.X = plain_pass(restarted, small).V;
  }

  const Streams streams = work.drive(eigen);
  EXPECT_EQ(streams.out, transcript);
  EXPECT_EQ(streams.err, "did not converge in 7 steps\n");
  EXPECT_TRUE(same_bits(work.pairs.V.values, restarted.X.values));

  const Streams variant = silent.drive(dpsguess::eigen);
  EXPECT_EQ(variant.out, pass_lines);
  EXPECT_EQ(variant.err, streams.err);
  expect_same_bits(silent.pairs, work.pairs);
}

TEST(Eigen, HoldsEveryResidualToTheTolerance) {
  // With M tridiagonal and the second weight 0, e_0 is an eigenvector and e_15 has the residual
  // M1[1]. The first weight says which of the two comes first. The tolerance is 4e-14.
  for (const auto& [p, first_weight] : {std::pair{1, 1.0}, {2, 0.5}, {2, 2.0}})
    for (const double residual : {3.9e-14, 4.1e-14}) {
      SCOPED_TRACE(text("p = ", p, ", first weight ", first_weight, ", residual ", residual));
      Problem problem(weights(16, {{1, 1}}), p, 0, 0.0);
      // The weight enters squared, so e_0 has the value 0.25, 1 or 4 against 1 for e_15. Of the
      // two cases with p = 2, the residual belongs to the first pair in one and to the second in
      // the other.
      problem.I[0] = first_weight;
      problem.M1[0] = 1.0;
      problem.M1[1] = residual;
      problem.X = tabulate(16, p, [](int r, int c) { return r == (c == 0 ? 15 : 0) ? 1.0 : 0.0; });
      // With s = 0 the basis is the start block itself, so a restart cannot reduce the residual.
      // The tolerance alone decides the outcome.
      EXPECT_EQ(Workspace(problem).drive(eigen).err,
                residual < 4e-14 ? "" : "did not converge in 7 steps\n");
    }
}

TEST(Eigenval, CountsThePassesThatChangedTheValues) {
  const Problem example = Problem::example(3);
  Workspace work(example);  // theta starts as NaN, which must not pass for settled.
  const std::string first = work.drive(eigenval).out;
  EXPECT_LT(distance(work.pairs.theta, true_values(example)), 1e-12);
  EXPECT_EQ(occurrences(first, "iteration number 0"), 0);
  const int passes = occurrences(first, "iteration number");
  // The pass that finds the values settled does not raise the counter, so the last number is
  // printed twice: four lines would read 1, 2, 3, 3.
  EXPECT_EQ(occurrences(first, text("iteration number ", passes - 1)), 2);

  const Dense Y = operator_form(example)(work.pairs.V);
  // Started from settled values and vectors, the first pass changes nothing, so the count stays at
  // 0.
  EXPECT_EQ(work.drive(eigenval).out, "Y in the lanczos1 is \n" + printed(Y) +
                                          "iteration number 0\n" + "estimated eigenvalues are\n\n" +
                                          printed({1, 4, true_values(example)}));
}

TEST(Eigenval, GivesUpInSilenceAfterSevenPasses) {
  const Streams streams = Workspace(Problem::example(1)).drive(eigenval);
  EXPECT_EQ(occurrences(streams.out, "iteration number"), 7);
  EXPECT_EQ(occurrences(streams.out, "iteration number 7\n"), 1);
  // Unlike eigen, this driver reports no failure, so a caller learns of it only from the number of
  // passes.
  EXPECT_EQ(streams.err, "");
}

TEST(OnePass, HasTheBitsOfThePlainPassAndSaysThatItDidNotConverge) {
  for (const int s : {0, 1}) {
    const Problem example = Problem::example(s);
    Workspace work(example);
    EXPECT_EQ(work.drive(egnfftnag, example.w).out, gave_up_after_one);
    expect_same_bits(work.pairs, plain_pass(example, band_form(4)));
  }
}

TEST(OnePass, MinimumBiasHasTheBitsOfThePlainPass) {
  for (const int N : {100, 101}) {  // Not a power of two, so that the divisions round.
    const Problem problem = Problem(weights(N, {{20, 29}}), 3, 3, 0.0).with_minimum_bias_row();
    const std::string first_block = "Y1 nag is\n" + printed(minimum_bias_form(problem.X));
    Workspace work(problem);
    EXPECT_EQ(work.lanczos(lnc1fftvelmo).out, first_block);
    EXPECT_TRUE(same_bits(work["XLe"].values, plain_basis(problem, minimum_bias_form).values));
    EXPECT_EQ(work.drive(egnfftnagvelmo).out, first_block + gave_up_after_one);
    expect_same_bits(work.pairs, plain_pass(problem, minimum_bias_form));
  }
}

TEST(OnePass, TheEigenOfVelmosolveAlsoPrintsItsBasis) {
  const Problem example = Problem::example(1);
  const SmallMatrix small = operator_form(example);
  const Dense basis = plain_basis(example, small);
  Workspace work(example);
  // The order is fixed: the form of the start block, the whole basis, the projected matrix, then
  // the verdict.
  EXPECT_EQ(work.drive(velmosolve::eigen).out,
            "Y in the lanczos1 is \n" + printed(small(example.X)) + "lanczos Xl in eigen is\n" +
                printed(basis) + "T in the eigen is\n" + printed(small(basis)) + gave_up_after_one);
  expect_same_bits(work.pairs, plain_pass(example, small));
}

TEST(EngineRoutines, BandLimitedOnesAgreeWithTheirCounterparts) {
  const Problem example = Problem::example(1);
  for (BandLanczos* routine : {lanczos1fft, dpsdense::lanczos1fft}) {
    Workspace work(example);
    EXPECT_EQ(work.lanczos(*routine, example.w).out, "");
    // These routines are held to a tolerance and not to equal bits, unlike those in the OnePass
    // tests.
    EXPECT_LT(distance(work["XLe"].values, plain_basis(example, band_form(4)).values), 1e-10);
    expect_untouched(work);
  }
  Workspace work(example);
  EXPECT_EQ(work.drive(eigenfft, example.w).out, gave_up_after_one);
  expect_alike(work.pairs, plain_pass(example, band_form(4)));
  expect_untouched(work);
}

TEST(EngineRoutines, MinimumBiasOnesAgreeWithTheirCounterparts) {
  const Problem example = Problem::example(2).with_minimum_bias_row();
  const std::string first_block = "Y1 matlab is\n" + printed(minimum_bias_form(example.X));
  Workspace work(example);
  EXPECT_EQ(work.lanczos(lanczos1fftvelmo).out, first_block);
  EXPECT_LT(distance(work["XLe"].values, plain_basis(example, minimum_bias_form).values), 1e-10);
  EXPECT_EQ(work.drive(eigenfftvelmo).out, first_block + gave_up_after_one);
  expect_alike(work.pairs, plain_pass(example, minimum_bias_form));
  expect_untouched(work);
}

TEST(EngineRoutines, TheEigenfftOfDpsdenseRestartsSevenTimes) {
  const Problem example = Problem::example(0);
  Workspace by_hand(example);
  // Each call makes one pass and leaves its vectors as the start of the next, so seven calls must
  // equal the seven restarts that the dpsdense routine makes by itself.
  for (int pass = 1; pass <= 7; ++pass) by_hand.drive(eigenfft, example.w);

  Workspace work(example);
  const Streams streams = work.drive(dpsdense::eigenfft, example.w);
  EXPECT_THAT(streams.out,
              testing::StartsWith("T in the eigenfft is\n" + printed(band_form(4)(example.X)) +
                                  "iteration number 1\n"));
  EXPECT_THAT(streams.out, EndsWith("iteration number 7\n"));
  EXPECT_EQ(streams.err, "did not converge in 7 steps\n");
  expect_same_bits(work.pairs, by_hand.pairs);
}

TEST(OnePass, ANormThatIsNotANumberHasNotConverged) {
  Problem problem(weights(4), 4, 0, 0.5);  // The basis is the whole space.
  EXPECT_EQ(Workspace(problem).drive(egnfftnag, 0.5).out, "iteration number 1\n");
  // Comparisons with NaN are false, so a test for a norm above the tolerance would take it for
  // converged. The run before shows the converged case, with no complaint printed.
  problem.M1[1] = NAN;
  EXPECT_THAT(Workspace(problem).drive(egnfftnag, 0.5).out, EndsWith(gave_up_after_one));
}

TEST(Drivers, ReportAProjectedMatrixThatIsNotFinite) {
  Problem problem(weights(8), 2, 1, 0.25);
  // Each element is finite, but two of them already add up to 2e308, beyond the largest double of
  // about 1.8e308. So the overflow arises during the computation and must be reported there.
  problem.M1.assign(8, 1e308);
  EXPECT_THAT([&] { Workspace(problem).drive_aloud(dpsguess::eigen); },
              testing::ThrowsMessage<Failure>(testing::HasSubstr("not finite")));
}

}  // namespace
}  // namespace dmd::test
