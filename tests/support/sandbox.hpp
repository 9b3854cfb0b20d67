#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "tests/support/definitions.hpp"

namespace dmd::test {

struct Outcome : Streams {
  int status;  ///< the exit status, or minus the signal
};

/// Runs a test in a new directory of its own, where it can run the real programs.
class Sandbox : public testing::Test {
 protected:
  Sandbox();
  ~Sandbox() override;

  /// Starts a program on the given descriptors. `prepare` runs in the child beforehand.
  static pid_t start(const std::string& program, int in, int out, int err,
                     const std::function<void()>& prepare = {});
  static int wait_for(pid_t child);
  static Outcome run(const std::string& program, const std::string& answers,
                     const std::function<void()>& prepare = {});

  /// Status 1 and one line on standard error that holds `message`, with no file changed or added.
  static void expect_refused(const std::string& program, const std::string& answers,
                             const std::string& message, const std::function<void()>& prepare = {});

  static void write_text(const std::string& name, const std::string& content);
  static void write_weights(const std::string& name, const Vector& I);
  static void write_doubles(const std::string& name, const Vector& values);
  static std::string read_text(const std::string& name);
  static Vector read_doubles(const std::string& name);

  /// Writes the files "I", "X" and "M1".
  static void write_problem(const Problem& problem);
  /// Reads the files "theta" and "V".
  static Eigenpairs read_pairs(const Problem& problem);

 private:
  static std::map<std::string, std::string> directory_contents();

  std::filesystem::path previous_;
  std::filesystem::path directory_;
};

}  // namespace dmd::test
