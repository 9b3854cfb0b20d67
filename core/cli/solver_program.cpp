/*
 * Takes a solver program from its questions to its result files. solve() holds the dialogue, reads
 * and checks the input, checks the output files, and only then calls the driver on the arrays of a
 * Problem. Xnull holds the start block before that call and the eigenvectors after it, while theta
 * receives the eigenvalues. A Failure on the way reaches run_program(), which reports it.
 */
#include "core/cli/solver_program.hpp"

#include <string>

#include "core/cli/dialogue.hpp"
#include "core/cli/input_files.hpp"
#include "core/cli/output_files.hpp"
#include "core/cli/program.hpp"
#include "core/dense/allocation.hpp"
#include "core/dense/print.hpp"
#include "core/solver/checks.hpp"

namespace dmd {
namespace {

struct Answers {
  int N = 0;
  int p = 0;
  // Stays 0 if the program does not ask for it.
  double w = 0.0;
  int s = 0;
  std::string weight_file;
  std::string start_file;
  std::string row_file;
  std::string value_file;
  std::string vector_file;
};

// The sizes must stay ahead of the arrays, because members are initialized in order and the array
// lengths use N and p.
struct Problem {
  int N;
  int p;
  int s;
  Owned<double> I{dmalloc(N)};
  Owned<double> Xnull{dmalloc(N * p)};
  Owned<double> M1{dmalloc(N)};
  Owned<double> theta{dmalloc(p)};
};

Answers hold_dialogue(const SolverProgram& program) {
  Answers a;
  a.N = ask_N();
  a.p = ask_p();
  if (program.asks_bandwidth) a.w = ask_bandwidth();
  // Only a BandDriver receives w, so for another driver the answer is read but not checked.
  if (std::holds_alternative<BandDriver*>(program.driver)) {
    check_bandwidth_finite(a.w);
    check_bin_count(a.w, a.N);
  }
  a.s = ask_integer("enter the number of lanczos vectors needed\n", "s", 0);
  // Checks the sizes before any array is allocated from them.
  check_basis_counts(a.N, a.p, a.s);

  a.weight_file = ask_file_name("enter the filename containing I\n", "the weight file");
  a.start_file =
      ask_file_name("enter the filename with initial vector estimates\n", "the initial-guess file");
  a.row_file = ask_file_name("enter the filename containing row 1 of M\n", "the row-1 file");
  a.value_file =
      ask_file_name("enter the filename to save the estimated e.values\n", "the eigenvalue file");
  a.vector_file =
      ask_file_name("enter the filename to save the estimated e.vectors\n", "the eigenvector file");
  return a;
}

Problem read_problem(const Answers& a) {
  Problem problem{a.N, a.p, a.s};
  read_weights(a.weight_file, problem.I.get(), a.N);
  // Needs the weights, so it follows their reading; a misfit is reported before the larger start
  // file is read.
  check_basis_fits(a.weight_file, problem.I.get(), a.N, a.p, a.s);
  read_doubles(a.start_file, problem.Xnull.get(), a.N * a.p, "N*p");
  read_doubles(a.row_file, problem.M1.get(), a.N, "N");
  accept_start_block(a.start_file, problem.Xnull.get(), problem.I.get(), a.N, a.p);
  return problem;
}

// The pack is empty for a Driver and one double for a BandDriver, so one argument list serves
// both.
template <typename... Bandwidth>
void call_driver(DriverOf<Bandwidth...>* driver, const Problem& problem, Bandwidth... w) {
  const auto& [N, p, s, I, Xnull, M1, theta] = problem;
  // The width of the large work arrays. With s = 5 and p = 7, d is 6 * 7 = 42 and lwork is 126,
  // and each N by d array holds 344064 doubles for N = 8192.
  const int d = (s + 1) * p;
  const int lwork = 3 * d;
  // The results are temporaries that last until the end of the driver's statement, so the arrays
  // outlive the call without being named. Their contents start out unset.
  const auto real = [](int count) { return Temporary<double>(dmalloc(count)); };
  const auto whole = [](int count) { return Temporary<int>(dmallocl(count)); };
  driver(theta.get(), Xnull.get(), M1.get(), I.get(), p, N, s,
         /*Y1l=*/real(N * p), /*Yl=*/real(p * p), /*Y2l=*/real(N * p), /*R1l=*/real(N * p),
         /*X2l=*/real(N * p), /*Xtemp1l=*/real(N * p), /*Xtemp2l=*/real(N * p), /*Bl=*/real(p * p),
         /*U1l=*/real(N * p), /*T1l=*/real(N * p), /*T2l=*/real(N * p), /*TTl=*/real(N * p),
         /*templ=*/real(N), /*XLe=*/real(N * d), /*Tbare=*/real(N * d), /*Tbar1e=*/real(N * d),
         /*tempe=*/real(N), /*Te=*/real(d * d), /*newTe=*/real(d * d), /*Re=*/real(N * d),
         /*R0e=*/real(N * d), /*R1e=*/real(N * d), /*Rpe=*/real(N * p), /*Se=*/real(d * d),
         /*Spe=*/real(d * p), /*index=*/whole(d), /*evals=*/real(d), /*wie=*/real(d), lwork,
         /*worke=*/real(lwork), /*evects=*/real(d * d), /*bwork=*/whole(d), w...);
}

void solve(const SolverProgram& program) {
  const Answers answers = hold_dialogue(program);
  // The const covers the pointers and not what they point to, so the driver can still write to
  // theta and Xnull.
  const Problem problem = read_problem(answers);
  OutputPair outputs(answers.value_file, answers.vector_file);
  const auto& [N, p, s, I, Xnull, M1, theta] = problem;

  // A warning goes to standard error and the run continues.
  if (program.leaves_weights_out)
    if (const auto warning = weight_warning(answers.weight_file, I.get(), N))
      complain(program.name, "warning: " + *warning);

  if (const auto* band_driver = std::get_if<BandDriver*>(&program.driver))
    call_driver(*band_driver, problem, answers.w);
  else
    call_driver(std::get<Driver*>(program.driver), problem);
  // Comes before printing and writing, so eigenpairs that fail the check do not reach the result
  // files.
  check_eigenpairs(theta.get(), Xnull.get(), N, p);

  if (program.prints_results) {
    print_titled("the eigenvectors are\n", Xnull.get(), N, p);
    print_titled("the eigenvalues are\n", theta.get(), 1, p);
  }
  outputs.write(std::span(theta.get(), p), std::span(Xnull.get(), N * p));
}

}  // namespace

int run_solver(const SolverProgram& program) {
  return run_program(program.name, [&] { solve(program); });
}

}  // namespace dmd
