/*
 * Keeps matrices by name and runs a fixed set of commands on them within the process. A caller
 * opens an engine, puts a matrix under the name A, evaluates a command, gets the result by the
 * name under which that command stores it, and closes the engine. Matrices enter and leave through
 * copy_of().
 */
#include "core/platform/engine.hpp"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform/fourier.hpp"
#include "core/platform/lapack.hpp"

namespace dmd {

// Adding to a std::map moves no other element, so the reference to A in evaluate() holds while a
// command stores its result.
struct Engine {
  std::map<std::string, OwnedMatrix> variables;
};

namespace {

OwnedMatrix copy_of(const Matrix& A) {
  return matrix_of(A.rows, A.columns, A.real, A.imaginary);
}

bool fft(Engine& engine, const Matrix& A, const std::string& result) {
  const int N = static_cast<int>(A.rows);
  // For N = 1 or 2 each term of a real sequence is real, so no imaginary part is requested.
  OwnedMatrix F(mxCreateFull(N, A.columns, N > 2 ? 1 : 0));
  RealTransform transform(N);
  for (std::ptrdiff_t first = 0; first < N * A.columns; first += N) {
    const auto terms = transform(A.real + first, 1);
    for (int m = 0; m < N; ++m) {
      // The terms past N/2 mirror the earlier ones as conjugates: for N = 5, term 3 comes from
      // term 2 and term 4 from term 1.
      const std::complex<double> term = m <= N / 2 ? terms[m] : std::conj(terms[N - m]);
      F->real[first + m] = term.real();
      if (F->imaginary != nullptr) F->imaginary[first + m] = term.imag();
    }
  }
  engine.variables[result] = std::move(F);
  return true;
}

bool schur(Engine& engine, const Matrix& A) {
  if (A.rows != A.columns) return false;
  const int n = static_cast<int>(A.rows);
  OwnedMatrix t = copy_of(A);
  OwnedMatrix u(mxCreateFull(n, n, 0));
  std::vector<double> wr(n);
  std::vector<double> wi(n);
  std::vector<double> work(3 * n);
  std::vector<int> bwork(n);
  if (!real_schur(t->real, n, wr.data(), u->real, {wi.data(), work.data(), 3 * n, bwork.data()}))
    return false;
  // Both results are stored only after success, so a failure leaves any earlier u and t as they
  // were.
  engine.variables["u"] = std::move(u);
  engine.variables["t"] = std::move(t);
  return true;
}

bool orthonormalise(Engine& engine, const Matrix& A) {
  OwnedMatrix d = copy_of(A);
  if (!cholesky_qr(d->real, static_cast<int>(A.rows), static_cast<int>(A.columns))) return false;
  engine.variables["d"] = std::move(d);
  return true;
}

bool evaluate(Engine& engine, std::string_view text) {
  const auto variable = engine.variables.find("A");
  if (variable == engine.variables.end()) return false;
  const Matrix& A = *variable->second;
  // Tested before any command runs, so that none meets an empty or complex A.
  if (A.rows < 1 || A.columns < 1 || A.imaginary != nullptr) return false;

  // Names are case-sensitive, so d and D are separate variables. The orthonormalise command also
  // writes d and replaces a transform stored there.
  if (text == command::fft_into_d) return fft(engine, A, "d");
  if (text == command::fft_into_e) return fft(engine, A, "e");
  if (text == command::fft_into_D) return fft(engine, A, "D");
  if (text == command::schur) return schur(engine, A);
  if (text == command::orthonormalise) return orthonormalise(engine, A);
  return false;
}

}  // namespace

Engine* engOpen(const char* machine) {
  // Only a null or empty machine name opens an engine; any other gives null.
  return machine == nullptr || *machine == '\0' ? new Engine : nullptr;
}

int engPutMatrix(Engine* engine, const Matrix* matrix) {
  // Replaces a variable that already has this name, even a command's result.
  engine->variables[matrix->name.data()] = copy_of(*matrix);
  return 0;
}

int engEvalString(Engine* engine, const char* text) {
  return evaluate(*engine, text) ? 0 : 1;
}

Matrix* engGetMatrix(Engine* engine, const char* name) {
  const auto variable = engine->variables.find(name);
  if (variable == engine->variables.end()) return nullptr;
  OwnedMatrix copy = copy_of(*variable->second);
  mxSetName(copy.get(), name);
  // Ownership passes to the caller, so engClose() does not free this matrix.
  return copy.release();
}

int engClose(Engine* engine) {
  // Frees the stored variables too; a null engine is accepted, as delete ignores it.
  delete engine;
  return 0;
}

}  // namespace dmd
