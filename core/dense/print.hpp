#pragma once

namespace dmd {

/// Prints the m x n matrix A on standard output, a row a line, each element as "%10.6lf".
void printmat(const double* A, int m, int n);
void printmatf(const float* A, int m, int n);

/// Prints the title and then the matrix; without a title, nothing.
void print_titled(const char* title, const double* A, int m, int n);

/// Prints the text on standard error, after all that has been printed on standard output so far.
void print_error(const char* text);

}  // namespace dmd
