#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace dmd {

/// One result file. A regular file is replaced whole, by way of a temporary file beside it; a pipe
/// or a device is written as it is. Every failure throws Failure.
class OutputFile {
 public:
  /// Refuses a file that the user may not write, and the regular file behind standard output or
  /// standard error. Touches nothing.
  explicit OutputFile(std::string name);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const std::string& name() const { return name_; }
  bool is_regular() const { return !target_.empty(); }
  bool is_same_regular_file(const OutputFile& other) const;

  /// Writes the values; a regular file does not show them before commit().
  void write(std::span<const double> values);
  void commit();

 private:
  [[noreturn]] void fail(int error) const;
  void require_access(const std::filesystem::path& path, int permission) const;
  int create_temporary();

  std::string name_;
  std::optional<struct stat> earlier_;  ///< the file that is there now
  std::filesystem::path target_;        ///< the regular file, with symbolic links followed
  std::filesystem::path temporary_;     ///< not yet committed
};

/// The two results of a program. Made before the computation, so that a mistake costs no time.
class OutputPair {
 public:
  OutputPair(std::string first, std::string second);

  /// Replaces no regular file until both results are written in full.
  void write(std::span<const double> first, std::span<const double> second);

 private:
  OutputFile first_;
  OutputFile second_;
};

}  // namespace dmd
