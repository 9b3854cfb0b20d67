#include "core/cli/output_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/solver/checks.hpp"

namespace dmd {
namespace {

namespace fs = std::filesystem;

/// Where a chain of symbolic links ends, whether or not a file is there yet.
fs::path follow_links(fs::path path) {
  constexpr int longest_chain = 64;
  for (int link = 0; link < longest_chain; ++link) {
    std::error_code not_a_link;
    const fs::path next = fs::read_symlink(path, not_a_link);
    if (not_a_link) break;
    path = path.parent_path() / next;
  }
  return path;
}

fs::path directory_of(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : ".";
}

bool same_file(const fs::path& a, const fs::path& b) {
  std::error_code missing;
  return fs::equivalent(a, b, missing);
}

[[noreturn]] void refuse_same_file(const std::string& both) {
  throw BadInput(both + " are the same file", "each needs a file of its own");
}

/// Writing results to such a file would lose all that the stream has put there.
void refuse_if_behind_a_stream(const std::string& name, const struct stat& file) {
  for (const auto& [descriptor, stream] :
       {std::pair{STDOUT_FILENO, "standard output"}, std::pair{STDERR_FILENO, "standard error"}}) {
    struct stat behind {};
    if (fstat(descriptor, &behind) == 0 && behind.st_dev == file.st_dev &&
        behind.st_ino == file.st_ino)
      refuse_same_file(text("the output ", name, " and ", stream));
  }
}

/// In a sticky directory, such as /tmp, the right to write a file is not the right to replace it.
bool is_guarded(const struct stat& file, const fs::path& directory) {
  const uid_t user = geteuid();
  struct stat around {};
  return user != 0 && user != file.st_uid && stat(directory.c_str(), &around) == 0 &&
         (around.st_mode & S_ISVTX) != 0 && user != around.st_uid;
}

/// Returns 0, or the number of the error.
int write_all(int descriptor, std::span<const std::byte> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written >= 0)
      bytes = bytes.subspan(written);
    else if (errno != EINTR)
      return errno;
  }
  return 0;
}

/// Gives a new file the mode of the one it replaces, and as much of its ownership as the user may
/// give away. Returns 0, or the number of the error.
int inherit(int descriptor, const struct stat& earlier) {
  [[maybe_unused]] const bool owned = fchown(descriptor, earlier.st_uid, earlier.st_gid) == 0 ||
                                      fchown(descriptor, -1, earlier.st_gid) == 0;
  return fchmod(descriptor, earlier.st_mode & ALLPERMS) == 0 ? 0 : errno;
}

}  // namespace

OutputFile::OutputFile(std::string name) : name_(std::move(name)) {
  if (struct stat status{}; stat(name_.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) fail(EISDIR);
    if (S_ISREG(status.st_mode)) refuse_if_behind_a_stream(name_, status);
    require_access(name_, W_OK);
    earlier_ = status;
  } else if (errno != ENOENT) {
    fail(errno);
  }

  const fs::path target = follow_links(name_);
  // An open file that has lost its name, reached through /dev/fd, cannot be replaced either.
  if (earlier_ && !(S_ISREG(earlier_->st_mode) && same_file(name_, target))) return;
  require_access(directory_of(target), W_OK | X_OK);
  if (earlier_ && is_guarded(*earlier_, directory_of(target))) fail(EPERM);
  target_ = target;
}

OutputFile::~OutputFile() {
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

bool OutputFile::is_same_regular_file(const OutputFile& other) const {
  if (earlier_) return S_ISREG(earlier_->st_mode) && same_file(name_, other.name_);
  return target_.filename() == other.target_.filename() &&
         same_file(directory_of(target_), directory_of(other.target_));
}

void OutputFile::write(std::span<const double> values) {
  const int descriptor =
      is_regular() ? create_temporary() : open(name_.c_str(), O_WRONLY | O_TRUNC);
  if (descriptor < 0) fail(errno);
  int error = write_all(descriptor, std::as_bytes(values));
  if (error == 0 && is_regular() && earlier_) error = inherit(descriptor, *earlier_);
  if (close(descriptor) != 0 && error == 0) error = errno;
  if (error != 0) fail(error);
}

void OutputFile::commit() {
  if (!is_regular()) return;
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) fail(errno);
  temporary_.clear();
}

void OutputFile::fail(int error) const {
  throw Failure(text("cannot write ", name_, ": ", std::strerror(error)));
}

void OutputFile::require_access(const fs::path& path, int permission) const {
  if (faccessat(AT_FDCWD, path.c_str(), permission, AT_EACCESS) != 0) fail(errno);
}

int OutputFile::create_temporary() {
  // A replacement stays private until it has the mode of the earlier file.
  const mode_t mode = earlier_ ? 0600 : 0666;
  for (int attempt = 0;; ++attempt) {
    const fs::path path = directory_of(target_) / text(".dmdeig-", getpid(), "-", attempt);
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode);
    if (descriptor >= 0) {
      temporary_ = path;
      return descriptor;
    }
    if (errno != EEXIST) fail(errno);
  }
}

OutputPair::OutputPair(std::string first, std::string second)
    : first_(std::move(first)), second_(std::move(second)) {
  if (first_.is_same_regular_file(second_))
    refuse_same_file(text("the outputs ", first_.name(), " and ", second_.name()));
}

void OutputPair::write(std::span<const double> first, std::span<const double> second) {
  // Standard output may be one of the two, and it says whether the results have converged.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
    throw Failure("cannot write standard output, so the results were not saved");
  // A closed pipe and a file size limit are to be reported like any other failed write.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);

  // What goes into a pipe cannot be taken back, so it goes last.
  for (const bool regular : {true, false}) {
    if (first_.is_regular() == regular) first_.write(first);
    if (second_.is_regular() == regular) second_.write(second);
  }
  first_.commit();
  second_.commit();
}

}  // namespace dmd
