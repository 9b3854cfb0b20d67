/*
 * Sends printed text to standard output and warnings to standard error, and carries a gateway call
 * from plain values to matrices and back to copied outputs or a failure text.
 */
#include "tests/support/host.hpp"

#include <cstdio>

#include "mex/host.hpp"

void dmd::mex::print_in_host(const char* text) {
  std::fputs(text, stdout);
}

void dmd::mex::mexWarnMsgTxt(const char* message) {
  std::fprintf(stderr, "%s\n", message);
}

namespace dmd::test {

Reply call(mex::Gateway& gateway, const std::vector<Argument>& arguments, int output_count) {
  std::vector<OwnedMatrix> owners;
  std::vector<const Matrix*> inputs;
  for (const auto& [value, foreign_kind] : arguments) {
    // owners keeps the matrices alive for the whole call, while inputs holds the bare pointers
    // that the gateway takes.
    owners.push_back(matrix_of(value.m, value.n, value.data()));
    owners.back()->foreign_kind = foreign_kind;
    inputs.push_back(owners.back().get());
  }

  std::vector<Matrix*> outputs(output_count);
  const auto failure = mex::failure_of([&] {
    gateway(output_count, outputs.data(), static_cast<int>(inputs.size()), inputs.data());
  });

  for (std::size_t k = 0; k < inputs.size(); ++k)
    EXPECT_TRUE(same_bits(real_parts(inputs[k]).values, arguments[k].value.values));
  if (failure) {
    EXPECT_THAT(outputs, testing::Each(nullptr));
    return {failure->data(), {}};
  }
  // real_parts() copies the elements before the temporary owners end. A successful call needs an
  // output_count of at least 2, as both outputs are read.
  return {"",
          {real_parts(OwnedMatrix(outputs[0]).get()), real_parts(OwnedMatrix(outputs[1]).get())}};
}

std::vector<Argument> solver_arguments(const Problem& problem, bool prolate) {
  std::vector<Argument> arguments{problem.X, problem.M1, problem.I,
                                  problem.p, problem.N,  problem.s};
  if (prolate) arguments.emplace_back(problem.w);
  return arguments;
}

}  // namespace dmd::test
