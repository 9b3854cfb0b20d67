/*
 * Makes dpssolve and its sibling programs write where they cannot or must not, then checks the
 * message, the exit status and what is left on disk. The fixture lays out a small problem and an
 * earlier theta. A test hands a program its answers as one string that ends in the two output
 * names, often with a callback that first sets a limit, drops rights or redirects a stream. One
 * test drives OutputPair directly instead, to change the directory between its checks and its
 * write.
 */
#include "core/cli/output_files.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "core/platform/failure.hpp"
#include "tests/support/sandbox.hpp"

namespace dmd::test {
namespace {

namespace fs = std::filesystem;

// Called by root, setuid changes the real, effective and saved ids together, so the rights cannot
// be regained. For an ordinary user it does nothing, as file permissions already apply.
void give_up_root() {
  constexpr uid_t nobody = 65534;
  if (geteuid() == 0 && setuid(nobody) != 0) _exit(127);
}

class Outputs : public Sandbox {
 protected:
  Outputs() {
    write_problem(Problem::example(1));
    write_text("theta", "earlier values");
  }

  /// The answers of dpssolve up to its two outputs, which take 32 and 8192 bytes.
  const std::string inputs = "256 4 0.015625 1 I X M1 ";
};

TEST_F(Outputs, AFailedWriteLeavesBothEarlierFiles) {
  expect_refused("dpssolve", inputs + "theta X", "cannot write X: File too large", [] {
    // The 32 bytes of theta fit below 4096, the 8192 of X do not. Passing the limit also raises
    // SIGXFSZ, which ends a process by default, so the message can appear only if that signal is
    // ignored or handled.
    const rlimit half_the_vectors{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &half_the_vectors);
  });
  expect_refused("dpssolve", inputs + "theta /dev/full", "cannot write /dev/full: No space left");
  expect_refused("dpssolve", inputs + "theta absent/V", "cannot write absent/V: No such file");
  expect_refused("dpssolve", inputs + "theta .", "cannot write .: Is a directory");
  fs::create_symlink("loop", "loop");
  expect_refused("dpssolve", inputs + "theta loop", "cannot write loop: Too many levels");
  expect_refused("dpsguess", "256 2 0.1 I X /dev/full", "cannot write /dev/full");
  expect_refused("dpssolve", inputs + "theta X", "cannot write standard output",
                 [] { dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); });
}

TEST_F(Outputs, AFailedRenameIsAFailedWrite) {
  OutputPair outputs("theta", "V");
  fs::create_directory("V");  // After the checks, as if during the computation.
  EXPECT_THAT([&] { outputs.write(Vector{1.0}, Vector{2.0}); },
              testing::ThrowsMessage<Failure>(testing::StrEq("cannot write V: Is a directory")));
}

TEST_F(Outputs, APipeWithoutAReaderIsAFailedWrite) {
  expect_refused("dpssolve", inputs + "theta /dev/fd/99", "Broken pipe", [] {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) _exit(127);
    // A fixed descriptor lets the answers name the pipe before it exists. With the read end
    // closed, a write raises SIGPIPE, which must not end the program before it reports the error.
    dup2(ends[1], 99);
    close(ends[0]);
  });
}

TEST_F(Outputs, AFileThatTheUserMayNotWriteIsRefused) {
  // The program may run as another user here, so it needs access to the directory and the inputs.
  // A rename needs write permission on the directory only, so the refusal has to come from a look
  // at theta itself.
  for (const char* name : {".", "I", "X", "M1"}) fs::permissions(name, fs::perms::all);
  fs::permissions("theta", fs::perms{0444});
  expect_refused("dpssolve", inputs + "theta V", "cannot write theta: Permission denied",
                 give_up_root);
}

TEST_F(Outputs, AFileThatTheUserMayNotReplaceIsRefusedBeforeTheOtherIsWritten) {
  if (geteuid() != 0) GTEST_SKIP() << "needs a file of another user";
  for (const char* name : {"I", "X", "M1"}) fs::permissions(name, fs::perms::all);
  // In a sticky directory a user may create files but not replace those of others. So new could be
  // written, while X could not, even with mode 0777.
  fs::permissions(".", fs::perms::all | fs::perms::sticky_bit);
  expect_refused("dpssolve", inputs + "new X", "cannot write X: Operation not permitted",
                 give_up_root);
}

TEST_F(Outputs, TwoNamesOfOneRegularFileAreRefused) {
  fs::create_symlink("theta", "soft");
  fs::create_hard_link("theta", "hard");
  // Neither name leads to an existing file yet, so there is no inode by which to compare them.
  fs::create_symlink("new", "dangling");
  for (const char* names : {"theta theta", "theta soft", "hard theta", "new ./new", "dangling new"})
    expect_refused("dpssolve", inputs + names, "are the same file");
  EXPECT_EQ(run("dpssolve", inputs + "/dev/null /dev/null").status, 0);
}

TEST_F(Outputs, TheFileBehindARedirectedStreamIsRefusedAndKept) {
  struct Case {
    std::string program;
    std::string answers;
    int stream;
  };
  const std::vector<Case> cases{{"dpssolve", inputs + "/dev/stdout V", STDOUT_FILENO},
                                {"dpssolve", inputs + "/dev/stderr V", STDERR_FILENO},
                                {"dpsdense", inputs + "theta log", STDERR_FILENO},
                                {"velmosolve", "256 4 1 I X M1 log V", STDOUT_FILENO},
                                {"dpsguess", "256 4 0.1 I theta log", STDOUT_FILENO},
                                {"velmoguess", "256 4 I V /dev/fd/2", STDERR_FILENO}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + " < " + c.answers);
    // Written afresh for each case, because the program's own output is appended to it.
    write_text("log", "earlier lines\n");
    const Outcome outcome =
        run(c.program, c.answers, [&] { dup2(open("log", O_WRONLY | O_APPEND), c.stream); });
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(read_text("log"), testing::StartsWith("earlier lines\n"));
    EXPECT_THAT(c.stream == STDERR_FILENO ? read_text("log") : outcome.err,
                testing::EndsWith("are the same file: each needs a file of its own\n"));
    EXPECT_EQ(read_text("theta"), "earlier values");
    EXPECT_FALSE(fs::exists("V"));
  }
}

TEST_F(Outputs, ThePipeOrDeviceBehindAStreamIsAllowed) {
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  for (const char* name : {"pipe", "/dev/null"}) {
    // On Linux, opening a FIFO for both reading and writing does not block, and the descriptor
    // itself counts as a reader, so no write meets a broken pipe.
    const Outcome outcome =
        run("dpssolve", inputs + "/dev/stdout V", [&] { dup2(open(name, O_RDWR), STDOUT_FILENO); });
    EXPECT_EQ(outcome.status, 0) << outcome.err;
  }
}

TEST_F(Outputs, LinksAreFollowedAndModesKept) {
  fs::create_directory("links");
  fs::create_symlink("../theta", "links/between");
  fs::create_symlink("between", "links/old");
  fs::create_symlink("../V", "links/new");
  fs::permissions("theta", fs::perms{0664});
  ASSERT_EQ(run("dpssolve", inputs + "links/old links/new", [] { umask(027); }).status, 0);
  EXPECT_TRUE(fs::is_symlink("links/old") && fs::is_symlink("links/new"));
  EXPECT_TRUE(fs::is_symlink("links/between"));
  EXPECT_EQ(fs::file_size("theta"), 32);
  EXPECT_EQ(fs::file_size("V"), 8192);
  // The umask 027 would turn 0664 into 0640, so the old mode must be restored explicitly. The new
  // V gets 0666 less 027, which is 0640.
  EXPECT_EQ(fs::status("theta").permissions(), fs::perms{0664});
  EXPECT_EQ(fs::status("V").permissions(), fs::perms{0640});
}

TEST_F(Outputs, APipeIsWrittenAndNotReplaced) {
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  // Opened without blocking, since no writer exists yet. The open reader lets the program open its
  // end, and the pipe buffers the 32 bytes until they are read below.
  const int reader = open("pipe", O_RDONLY | O_NONBLOCK);
  ASSERT_EQ(run("dpssolve", inputs + "pipe V").status, 0);
  ASSERT_EQ(run("dpssolve", inputs + "theta V").status, 0);
  Vector received(4);
  EXPECT_EQ(read(reader, received.data(), 32), 32);
  close(reader);
  EXPECT_EQ(received, read_doubles("theta"));
  EXPECT_TRUE(fs::is_fifo("pipe"));
}

}  // namespace
}  // namespace dmd::test
