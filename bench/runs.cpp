/*
 * Runs the built programs as child processes whose standard streams are files in the current
 * directory. prepare_problem() has to come first, because run_program() feeds "answers" to the
 * child. passes_made() then counts lines in "output", which each run overwrites.
 */
#include "bench/runs.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>

#include "core/platform/failure.hpp"

namespace dmd::bench {

double run_program(const std::string& program) {
  std::string path = BUILD_DIR "/" + program;
  const std::array<char*, 2> arguments{path.data(), nullptr};

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "answers", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "output", O_WRONLY | O_CREAT | O_TRUNC,
                                   0666);
  // Duplicating the descriptor, rather than opening the file again, gives both streams one file
  // position, so neither overwrites the other.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  int status = posix_spawn(&child, path.c_str(), &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  rusage usage{};
  // Until here status is the error number of the spawn; now it becomes the wait status, which is
  // nonzero after a failing exit or a signal.
  if (status == 0) wait4(child, &status, 0, &usage);
  if (status != 0) throw Failure(program + " failed; its messages are in bench/output");
  return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

int passes_made() {
  int passes = 0;
  std::ifstream output("output");
  for (std::string line; std::getline(output, line);)
    if (line.starts_with("iteration number")) ++passes;
  return passes;
}

void prepare_problem(bool prolate, int N, int p, int s) {
  std::ofstream weights("I");
  for (int k = 0; k < N; ++k) {
    // Integer division numbers the twelfths from 0 to 11. For N = 8192 the zero weights are at
    // 2048 to 2730 and 5462 to 6143.
    const int twelfth = 12 * k / N;
    weights << (twelfth == 3 || twelfth == 8 ? "0\n" : "1\n");
  }
  weights.close();

  const std::string sizes = text(N, ' ', p, ' ', prolate ? text(4.001 / N) : "");
  std::ofstream("answers") << sizes << " I X M1";
  run_program(prolate ? "bin/dpsguess" : "bin/velmoguess");
  std::ofstream("answers") << sizes << ' ' << s << " I X M1 theta V";
}

}  // namespace dmd::bench
