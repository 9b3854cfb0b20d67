/*
 * Fills a caller's array from a file. Each reader passes a lambda to read_file(), which opens the
 * file, runs the lambda and then checks for read errors, too few values and values that are not
 * finite.
 */
#include "core/cli/input_files.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/cli/words.hpp"
#include "core/solver/checks.hpp"

namespace dmd {
namespace {

struct Close {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

/// `read` fills `values` from the open file and returns how many it got.
template <typename Read>
void read_file(const std::string& name, const double* values, int count, const char* formula,
               Read read) {
  const std::unique_ptr<std::FILE, Close> file(std::fopen(name.c_str(), "rb"));
  const int found = file ? read(file.get()) : 0;
  // Tested before the count, because a failed read also yields too few numbers and would be
  // reported as a short file.
  if (!file || std::ferror(file.get()))
    throw Failure(text("cannot read ", name, ": ", std::strerror(errno)));
  if (found < count)
    throw Failure(
        text(name, " holds ", found, " numbers, but ", formula, " = ", count, " are needed"));
  check_finite(name, values, count);
}

}  // namespace

void read_weights(const std::string& name, double* I, int N) {
  read_file(name, I, N, "N", [&](std::FILE* file) {
    for (int k = 0; k < N; ++k) {
      const std::string word = read_word(file);
      // The number read so far goes back to read_file(), so 3 weights for N = 5 are reported as
      // "holds 3 numbers".
      if (word.empty()) return k;
      const std::optional<double> weight = as_number(word);
      if (!weight)
        throw BadInput(text("the value at position ", k + 1, " of ", name, " is ", quote(word)),
                       "weights must be numbers in text, separated by white space");
      I[k] = *weight;
    }
    return N;
  });
}

void read_doubles(const std::string& name, double* values, int count, const char* formula) {
  read_file(name, values, count, formula, [&](std::FILE* file) {
    // Only whole doubles count: a file of 20 bytes gives 2.
    return static_cast<int>(std::fread(values, sizeof(double), count, file));
  });
}

}  // namespace dmd
