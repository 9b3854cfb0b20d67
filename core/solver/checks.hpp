#pragma once

// What the programs and the gateways ask of their input before a routine sees it. A `name` is what
// the user calls the thing: a file or an argument.

#include <optional>
#include <string>
#include <string_view>

#include "core/platform/failure.hpp"

namespace dmd {

/// Input that is refused. The two halves stay apart so that a gateway can put its call between.
class BadInput : public Failure {
 public:
  BadInput(const std::string& fault, const std::string& expected)
      : Failure(fault + ": " + expected), fault_length_(fault.size()) {}

  std::string fault() const { return {what(), fault_length_}; }
  std::string expected() const { return what() + fault_length_ + 2; }

 private:
  std::size_t fault_length_;
};

void check_at_least(std::string_view name, int value, int least);

/// The arrays of a start block, N x p and p x p, must have 32-bit element counts.
void check_block_counts(int N, int p);

/// So must those of a solver.
void check_basis_counts(int N, int p, int s);

void check_finite(std::string_view name, const double* values, int count);

void check_bandwidth_finite(double w);

/// The bin count w·N, truncated, must not exceed N.
void check_bin_count(double w, int N);

/// p orthonormal columns must fit into the rows whose weight is not zero.
void check_block_fits(std::string_view name, const double* I, int N, int p);

/// So must (s+1)·p.
void check_basis_fits(std::string_view name, const double* I, int N, int p, int s);

/// Refuses a start block that is far from orthonormal, and repairs one that is slightly off, since
/// restarts never remove that error.
void accept_start_block(std::string_view name, double* X, const double* I, int N, int p);

/// The warning due from a solver whose small matrices leave the weights out, if any.
std::optional<std::string> weight_warning(std::string_view name, const double* I, int N);

/// Throws Failure unless the result is finite.
void check_result(std::string_view name, const double* values, int count);

/// check_result() for a solver's p values and N x p vectors.
void check_eigenpairs(const double* theta, const double* V, int N, int p);

}  // namespace dmd
