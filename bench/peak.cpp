/*
 * Runs a fixed number of multiply-and-add rounds on a few vectors of the widest kind the processor
 * has, and returns the operation count for the caller to time.
 */
#include "bench/peak.hpp"

#include <benchmark/benchmark.h>

#include "core/dense/instruction_set.hpp"

namespace dmd::bench {
namespace {

/// Independent chains, each a multiply and then an add; enough of them hide both latencies.
template <typename Vector, int Chains>
[[gnu::always_inline]] inline double multiply_and_add() {
  constexpr int rounds = 100'000;
  constexpr int lanes = sizeof(Vector) / sizeof(double);
  double seed = 0.999;
  // Hides the value from the compiler, which could otherwise work out the loop in advance.
  benchmark::DoNotOptimize(seed);

  Vector x[Chains];
  // Each chain starts from its own value, so no two can be merged. All tend to 0.999 / (1 - 0.999)
  // = 999 and cannot overflow.
  for (int k = 0; k < Chains; ++k) x[k] = Vector{} + seed * k;
  for (int round = 0; round < rounds; ++round)
#pragma GCC unroll 32
    for (int k = 0; k < Chains; ++k) x[k] = x[k] * seed + seed;

  double total = 0.0;
  for (int k = 0; k < Chains; ++k)
    for (int lane = 0; lane < lanes; ++lane) total += x[k][lane];
  benchmark::DoNotOptimize(total);
  // With 24 chains of 8 lanes this is 2 * 100000 * 24 * 8 = 38.4 million.
  return 2.0 * rounds * Chains * lanes;
}

#ifdef __x86_64__
[[gnu::target("avx512f")]] double with_avx512() {
  using Vector [[gnu::vector_size(64)]] = double;
  return multiply_and_add<Vector, 24>();
}

[[gnu::target("avx2")]] double with_avx2() {
  using Vector [[gnu::vector_size(32)]] = double;
  return multiply_and_add<Vector, 15>();
}
#endif

}  // namespace

double run_at_peak() {
#ifdef __x86_64__
  if (widest_instruction_set() == InstructionSet::avx512) return with_avx512();
  if (widest_instruction_set() == InstructionSet::avx2) return with_avx2();
#endif
  using Vector [[gnu::vector_size(16)]] = double;
  return multiply_and_add<Vector, 15>();
}

}  // namespace dmd::bench
