#include "guess/guess_program.hpp"

#include "core/cli/dialogue.hpp"
#include "core/cli/input_files.hpp"
#include "core/cli/output_files.hpp"
#include "core/cli/program.hpp"
#include "core/functions.hpp"
#include "core/solver/checks.hpp"
#include "guess/start.hpp"

namespace dmd {
namespace {

void guess(Family family) {
  const bool prolate = family == Family::prolate;
  const int N = ask_N();
  const int p = ask_p();
  check_block_counts(N, p);
  const double w = prolate ? ask_bandwidth() : 0.0;
  check_bandwidth_finite(w);
  const Owned<double> I(dmalloc(N));
  const auto weight_file = ask_file_name("Enter the filename containing I\n", "the weight file");
  const auto start_file = ask_file_name("Enter the filename to save the initial guess vector\n",
                                        "the initial-guess file");
  const auto row_file =
      ask_file_name("Enter the filename to save row1 of Toeplitz\n", "the row-1 file");

  read_weights(weight_file, I.get(), N);
  check_block_fits(weight_file, I.get(), N, p);
  OutputPair outputs(start_file, row_file);

  const Owned<double> X(dmalloc(N * p));
  const Owned<double> M1(dmalloc(N));
  start_block(X.get(), I.get(), N, p, prolate ? chol : velmoguess::chol);
  if (prolate)
    prolate_row(M1.get(), N, w);
  else
    minimum_bias_row(M1.get(), N);
  check_result("the row of M", M1.get(), N);
  outputs.write(std::span(X.get(), N * p), std::span(M1.get(), N));
}

}  // namespace

int run_guess(const char* program, Family family) {
  return run_program(program, [family] { guess(family); });
}

}  // namespace dmd
