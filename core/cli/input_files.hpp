#pragma once

// A reader takes the values it needs from the start of the file and ignores the rest. It throws
// Failure if the file cannot be read, holds too few, or one of them is not a finite number.

#include <string>

namespace dmd {

/// Reads N numbers in text, separated by white space.
void read_weights(const std::string& name, double* I, int N);

/// Reads doubles in the machine's own layout. Messages explain `count` by `formula`, such as "N*p".
void read_doubles(const std::string& name, double* values, int count, const char* formula);

}  // namespace dmd
