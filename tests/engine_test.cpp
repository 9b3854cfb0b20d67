/*
 * Sends matrices through engine_exchange and compares the answers with direct definitions: a
 * Fourier sum, a Schur form multiplied back and a known orthonormal factor. The Matrix test and
 * the end of the last test call the engine's library functions directly instead. A request that
 * cannot be met in full must give an empty list.
 */
#include <cmath>

#include "core/platform/exchange.hpp"
#include "tests/support/definitions.hpp"

namespace dmd::test {
namespace {

std::vector<OwnedMatrix> evaluate(const char* command, const Dense& A,
                                  const std::vector<const char*>& results) {
  return engine_exchange({command, results, "no engine"}, A.data(), A.m, A.n);
}

TEST(Matrix, DataOutliveAHeaderThatIsReleasedAlone) {
  Matrix* matrix = mxCreateFull(3, 2, 0);
  EXPECT_EQ(real_parts(matrix).values, Vector(6, 0.0));
  EXPECT_EQ(mxGetPi(matrix), nullptr);
  double* data = mxGetPr(matrix);
  // Frees the header but not the values, which are an allocation of their own and need the second
  // mxFree.
  mxFree(matrix);
  data[5] = 1.0;
  mxFree(data);
}

TEST(Engine, TransformsEachColumnWithoutScaling) {
  for (const int N : {1, 2, 3, 12, 37}) {
    const Dense A = random_matrix(N, 2);
    const auto results = evaluate("e=fft(A)", A, {"e"});
    const double* re = mxGetPr(results.at(0).get());
    const double* im = mxGetPi(results.at(0).get());
    for (int k = 0; k < 2 * N; ++k) {
      // A transform without an imaginary part counts as real. In the flat index k, k / N is the
      // column and k % N the frequency.
      const std::complex<double> term(re[k], im != nullptr ? im[k] : 0.0);
      EXPECT_LT(std::abs(term - dft(A, k / N, k % N)), 1e-13);
    }
  }
}

TEST(Engine, GivesTheSchurForm) {
  const Dense A = toeplitz({2.0, -1.0, 0.5, 0.25});
  const auto results = evaluate(" [u, t] = schur(A) ", A, {"u", "t"});
  const Dense u = real_parts(results.at(0).get());
  const Dense t = real_parts(results.at(1).get());
  EXPECT_LT(distance_from_orthonormal(u), 1e-14);
  // Using the diagonal of t alone is enough because A is symmetric.
  EXPECT_LT(distance((A * u).values, (u * diagonal({t(0, 0), t(1, 1), t(2, 2), t(3, 3)})).values),
            1e-14);
}

TEST(Engine, OrthonormalisesByTheCholeskyFactor) {
  const Dense Q = Problem::example(0).X;
  // Upper triangular with the positive diagonal 1, 3, 5, 7, so it is the unique Cholesky factor of
  // (QR)'(QR), and d must be Q again.
  const Dense R = tabulate(4, 4, [](int r, int c) { return r <= c ? 1.0 + r + c : 0.0; });
  const auto results = evaluate("d=A*inv(chol(A'*A))", Q * R, {"d"});
  EXPECT_LT(distance(real_parts(results.at(0).get()).values, Q.values), 1e-13);
}

TEST(Engine, GivesNothingForWhatItCannotDo) {
  EXPECT_TRUE(evaluate("d=ifft(A)", Dense(2, 2, 1.0), {"d"}).empty());
  EXPECT_TRUE(evaluate("d=fft(A)", Dense(2, 2, 1.0), {"d", "D"}).empty());
  // Two equal columns give A'A = {4, 4, 4, 4}, whose second pivot is 4 - 4 = 0.
  EXPECT_TRUE(evaluate("d=A*inv(chol(A'*A))", Dense(4, 2, 1.0), {"d"}).empty());
  EXPECT_TRUE(evaluate(" [u, t] = schur(A) ", Dense(3, 2, 1.0), {"u", "t"}).empty());
  EXPECT_TRUE(evaluate(" [u, t] = schur(A) ", Dense(3, 3, NAN), {"u", "t"}).empty());

  Engine* engine = engOpen("");
  EXPECT_NE(engEvalString(engine, "d=fft(A)"), 0);  // It has no A.
  engClose(engine);
}

}  // namespace
}  // namespace dmd::test
