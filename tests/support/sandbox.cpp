/*
 * Gives a test a temporary working directory and runs the built programs in it as child processes.
 * The constructor enters the directory, so the file helpers and the programs can use bare names
 * such as "I" and "theta". run() feeds the answers in through a temporary file, start() forks, and
 * wait_for() turns the child's end into one number. The working directory belongs to the whole
 * process, so two sandboxes cannot be in use at once.
 */
#include "tests/support/sandbox.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace dmd::test {

namespace fs = std::filesystem;

Sandbox::Sandbox() : previous_(fs::current_path()) {
  std::string pattern = fs::temp_directory_path() / "dmdeig-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
  // mkdtemp has replaced the X characters in place, so pattern now holds the real name.
  directory_ = pattern;
  fs::current_path(directory_);
}

Sandbox::~Sandbox() {
  // Go back first, so that the process is not left in a directory that no longer exists.
  fs::current_path(previous_);
  fs::remove_all(directory_);
}

pid_t Sandbox::start(const std::string& program, int in, int out, int err,
                     const std::function<void()>& prepare) {
  std::string path = fs::path(PROGRAM_DIR) / program;
  const pid_t child = fork();
  if (child != 0) return child;

  // Opened first, as `prepare` may give up the right to look the program up.
  const int executable = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  dup2(in, STDIN_FILENO);
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  if (prepare) prepare();
  const std::array<char*, 2> arguments{path.data(), nullptr};
  fexecve(executable, arguments.data(), environ);
  // fexecve returns only on failure. _exit then ends the child without flushing buffers or running
  // exit handlers inherited from the parent.
  _exit(127);
}

int Sandbox::wait_for(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  // Exit status 3 gives 3, while death by signal 9 gives -9, so the two cannot be confused.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

Outcome Sandbox::run(const std::string& program, const std::string& answers,
                     const std::function<void()>& prepare) {
  std::FILE* in = std::tmpfile();
  std::fwrite(answers.data(), 1, answers.size(), in);
  // Rewinding writes out the buffer and moves the file offset, which the child shares, back to the
  // start.
  std::rewind(in);
  int status = 0;
  const Streams streams = capture([&] {
    status = wait_for(start(program, fileno(in), STDOUT_FILENO, STDERR_FILENO, prepare));
  });
  std::fclose(in);
  return {streams, status};
}

void Sandbox::expect_refused(const std::string& program, const std::string& answers,
                             const std::string& message, const std::function<void()>& prepare) {
  SCOPED_TRACE(program + " < " + answers);
  const auto before = directory_contents();
  const Outcome outcome = run(program, answers, prepare);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.err, testing::StartsWith(program + ": "));
  EXPECT_THAT(outcome.err, testing::HasSubstr(message));
  EXPECT_EQ(occurrences(outcome.err, "\n"), 1) << outcome.err;
  EXPECT_TRUE(directory_contents() == before);
}

void Sandbox::write_text(const std::string& name, const std::string& content) {
  std::ofstream(name, std::ios::binary) << content;
}

void Sandbox::write_weights(const std::string& name, const Vector& I) {
  std::ofstream file(name);
  // Seventeen significant digits bring back the same double when the text is read.
  for (const double weight : I) file << std::setprecision(17) << weight << '\n';
}

void Sandbox::write_doubles(const std::string& name, const Vector& values) {
  write_text(name, {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(double)});
}

std::string Sandbox::read_text(const std::string& name) {
  std::ostringstream content;
  content << std::ifstream(name, std::ios::binary).rdbuf();
  return content.str();
}

Vector Sandbox::read_doubles(const std::string& name) {
  const std::string bytes = read_text(name);
  EXPECT_EQ(bytes.size() % sizeof(double), 0);
  Vector values(bytes.size() / sizeof(double));
  bytes.copy(reinterpret_cast<char*>(values.data()), values.size() * sizeof(double));
  return values;
}

void Sandbox::write_problem(const Problem& problem) {
  write_weights("I", problem.I);
  write_doubles("X", problem.X.values);
  write_doubles("M1", problem.M1);
}

Eigenpairs Sandbox::read_pairs(const Problem& problem) {
  return {read_doubles("theta"), Dense(problem.N, problem.p, read_doubles("V"))};
}

std::map<std::string, std::string> Sandbox::directory_contents() {
  std::map<std::string, std::string> contents;
  // The keys record each path, so a new or missing entry shows even where the content is empty, as
  // it is for directories and for symbolic links, which are not followed.
  for (const auto& entry : fs::recursive_directory_iterator("."))
    contents[entry.path()] =
        fs::is_regular_file(entry.symlink_status()) ? read_text(entry.path()) : "";
  return contents;
}

}  // namespace dmd::test
