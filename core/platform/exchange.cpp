/*
 * Runs one command in an engine that lives only for the call, and copies the named variables back
 * as matrices the caller owns.
 */
#include "core/platform/exchange.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace dmd {

std::vector<OwnedMatrix> engine_exchange(const Request& request, const double* block, int m,
                                         int n) {
  const std::unique_ptr<Engine, decltype(&engClose)> engine(engOpen(""), engClose);
  if (!engine) {
    std::fputs(request.refusal, stderr);
    std::exit(-1);
  }

  const OwnedMatrix A = matrix_of(m, n, block);
  mxSetName(A.get(), "A");
  engPutMatrix(engine.get(), A.get());
  engEvalString(engine.get(), request.command);

  std::vector<OwnedMatrix> results;
  for (const char* name : request.results) {
    OwnedMatrix result(engGetMatrix(engine.get(), name));
    // A failed command sets no variable, so it shows up here, and results already fetched are
    // dropped.
    if (!result) return {};
    results.push_back(std::move(result));
  }
  return results;
}

}  // namespace dmd
