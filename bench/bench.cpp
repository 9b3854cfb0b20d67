// Measures the processor's peak, the plain loop, cycmult and whole runs, and prints their ratios.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/peak.hpp"
#include "bench/runs.hpp"
#include "core/dense/instruction_set.hpp"
#include "core/functions.hpp"

namespace dmd::bench {
namespace {

constexpr int orders[] = {1001, 4096, 16384};
constexpr int p = 7;
constexpr int most_columns = 16;

/// cycmult as one dot() for each element.
void plain_loop(double* Z, const double* c, const double* B, int N, int n, double* t) {
  // Builds row j of the operator in t as c[j], ..., c[1], c[0], c[1], ..., c[N-1-j], so position k
  // holds c[|j-k|]. With N = 4 and j = 2 that is c[2], c[1], c[0], c[1]. The caller must give t
  // room for N values.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < N; ++j) {
      std::reverse_copy(c + 1, c + j + 1, t);
      std::copy_n(c, N - j, t + j);
      column(Z, N, i)[j] = dot(t, column(B, N, i), N, 1, 1);
    }
}

double operations(int N, int columns) {
  // Each of the N elements of a column takes N multiplies and N adds. Starting from 2.0 keeps the
  // product in double, since N * N would overflow an int at N = 65536.
  return 2.0 * N * N * columns;
}

void set_rate(benchmark::State& state, double operations_per_iteration) {
  // The library multiplies this count by the number of iterations and divides by the elapsed time,
  // so the reported value is operations per second.
  state.counters["FLOP"] = {operations_per_iteration,
                            benchmark::Counter::kIsIterationInvariantRate};
}

void peak(benchmark::State& state) {
  double count = 0.0;
  while (state.KeepRunning()) count = run_at_peak();
  set_rate(state, count);
}

// plain_loop has the same signature as cycmult, so both are timed by this one body and their rates
// can be compared.
void product(benchmark::State& state, decltype(cycmult)* routine, int N, int n) {
  const std::vector<double> c(N, 0.3);
  const std::vector<double> B(N * n, 0.7);
  std::vector<double> Z(N * n);
  std::vector<double> t(N);
  while (state.KeepRunning()) {
    routine(Z.data(), c.data(), B.data(), N, n, t.data());
    // Together these two make the compiler assume that Z is read after each call, so it cannot
    // drop the work.
    benchmark::DoNotOptimize(Z.data());
    benchmark::ClobberMemory();
  }
  set_rate(state, operations(N, n));
}

/// Its rate counts `columns` operator columns for each pass, whatever else the program does.
void whole_run(benchmark::State& state, const std::string& program, int N, int s, int columns) {
  // The problem is prepared once, outside the timed loop. Every program but velmosolve gets the
  // prolate one.
  prepare_problem(program != "bin/velmosolve", N, p, s);
  while (state.KeepRunning()) state.counters["MB"] = run_program(program);
  // The output file holds only the last run, so its pass count stands for each iteration.
  const int passes = passes_made();
  state.counters["passes"] = passes;
  set_rate(state, operations(N, columns) * passes);
}

template <typename Function, typename... Arguments>
void add(const std::string& name, Function function, Arguments... arguments) {
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the registry takes it over
  benchmark::RegisterBenchmark(name.c_str(), function, arguments...)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

// Finalize() looks the rates up by these names, so a name changed here must be changed there too.
void register_benchmarks() {
  add("peak", peak);
  add("plain", product, plain_loop, 4096, p);
  for (const int N : orders)
    for (int n = 1; n <= most_columns; ++n)
      add(text("cycmult/", N, "x", n), product, cycmult, N, n);
  add("dpssolve", whole_run, "bin/dpssolve", 8192, 5, 42);
  add("velmosolve", whole_run, "bin/velmosolve", 8192, 5, 42);
  // A pass that formed every product anew would apply the operator to 245 columns.
  add("dpsdense", whole_run, "bin/dpsdense", 4096, 8, 245);
  if (widest_instruction_set() == InstructionSet::avx512)
    add("dpsdense/avx2", whole_run, "bench/dpsdense_avx2", 4096, 8, 245);
  add("dpssolve/65536", whole_run, "bin/dpssolve", 65536, 5, 42);
}

// Shows the usual console table while the benchmarks run, and keeps their counters for the ratios
// printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Aggregates such as means are passed over, and a repeated benchmark keeps its last run. The
    // function name lacks the suffix that UseRealTime() adds, so it equals the name given to
    // add().
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) counters_[run.run_name.function_name] = run.counters;
  }

  void Finalize() override {
    // If either was filtered out it is NaN, which then spreads to each ratio that uses it.
    const double peak = value("peak");
    const double plain = value("plain");
    std::printf("\npeak %.1f GFLOP/s, plain loop %.2f GFLOP/s\n", peak / 1e9, plain / 1e9);

    std::printf("\ncycmult, per cent of the peak\n  columns  ");
    for (int n = 1; n <= most_columns; ++n) std::printf("%4d", n);
    for (const int N : orders) {
      std::printf("\n  N = %-5d", N);
      for (int n = 1; n <= most_columns; ++n)
        std::printf("%4.0f", 100 * value(text("cycmult/", N, "x", n)) / peak);
    }

    std::printf("\n\ncycmult, N = 4096, 7 columns: %.1f times as fast as the plain loop\n",
                value("cycmult/4096x7") / plain);
    // The rate counts only operator work but is taken over the whole run, so the quotient is the
    // run's time over the time of that work at the peak. With a peak of 60 GFLOP/s and a rate of
    // 40 it prints 1.50.
    for (const char* name : {"dpssolve", "velmosolve"})
      std::printf("%s, N = 8192: %.2f times its 42 operator columns at the peak\n", name,
                  peak / value(name));
    for (const char* name : {"dpsdense", "dpsdense/avx2"})
      if (counters_.contains(name))
        std::printf("%s, N = 4096: a pass is %.0f times as fast as 245 columns in the plain loop\n",
                    name, value(name) / plain);
    std::printf("dpssolve, N = 65536: %.0f MB resident at most\n", value("dpssolve/65536", "MB"));
  }

 private:
  /// NaN for a benchmark that was filtered out.
  double value(const std::string& name, const char* counter = "FLOP") const {
    return counters_.contains(name) ? counters_.at(name).at(counter).value : NAN;
  }

  std::map<std::string, benchmark::UserCounters> counters_;
};

}  // namespace
}  // namespace dmd::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize() has removed the flags it knows, so whatever is left is a mistake.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Whole runs name their files relative to the current directory, so this must come before any
  // benchmark runs.
  std::filesystem::current_path(BUILD_DIR "/bench");
  dmd::bench::register_benchmarks();
  dmd::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
